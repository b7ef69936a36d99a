#pragma once
// Base of every order command. A command checks whether it may run, asks for
// its parameters through the prompt, records one order item, applies it to the
// model, and converts the item to and from one line of the order file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGameOrder;
class COrderSystem;
class ICommandPrompt;
class IViewSink;

class CCommand {
public:
    CCommand(std::string title, std::uint32_t code) : m_strTitle(std::move(title)), m_nCode(code) {}
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;
    virtual ~CCommand() = default;

    virtual bool IsEnabled() { return true; }
    virtual void StartCommand() {}
    // A clicked map cell for the commands that take map points (stepBack:
    // the point is to undo a step); the others keep no point.
    virtual void SetMapPoint(std::int32_t /*x*/, std::int32_t /*y*/, bool /*stepBack*/) {}
    // The map point is in the command's own fields, written by SetMapPoint.
    virtual bool OnMapPoint() { return true; }
    virtual void AddOrder(std::uint32_t /*argument*/) {}
    virtual bool Apply(CGameOrder* /*order*/) { return true; }
    // One complete line with its "\n"; empty for a command that writes nothing.
    virtual std::string EncodeOrderString(const CGameOrder* /*order*/) { return {}; }
    // The text after the code and its '#', without the line end. Null when the
    // line is refused; a decoder never changes the model.
    virtual std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view /*rest*/) { return nullptr; }

    std::string m_strTitle;
    std::uint32_t m_nCode;
    // Whether Apply took the item this command last recorded or refreshed.
    bool m_bApplied = false;

protected:
    // Shared bodies of AddOrder: the item goes to the end of the order list,
    // the order becomes unsaved, and the item is applied at once whatever
    // Apply answers. Null when no order system is installed.
    CGameOrder* RecordOrder(std::unique_ptr<CGameOrder> order);
    // An earlier item refreshed in place: the order becomes unsaved and the
    // item is applied again.
    void RecordUpdatedOrder(CGameOrder* order);
    // The settings and renames of one object: the first item of the code for
    // the object (these items carry no time stamp) takes the new values, else
    // a new item with the object's id does; either is applied.
    CGameOrder* RecordReusedOrder(const std::string& id, const std::function<void(CGameOrder&)>& fill);
    // A decoded item of this command's code whose string params, from the
    // first on, are the first count fields of its line (at most seven).
    std::unique_ptr<CGameOrder> MakeOrder(const std::vector<std::string_view>& fields,
                                          std::size_t count) const;

    static COrderSystem* OrderSystem();
    static ICommandPrompt& Prompt();
    static IViewSink& Views();
};

// The shared StartCommand of the commands whose caller filled in the parameters.
class CCommandAddAtStart : public CCommand {
public:
    using CCommand::CCommand;
    void StartCommand() override { AddOrder(0); }
};
