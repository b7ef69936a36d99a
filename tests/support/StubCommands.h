/*
 * Gives tests commands whose outcome they choose and whose calls they can read back. The
 * constructor installs a lambda that builds a Stub for a code, and each Stub holds a reference to
 * the StubFactory, asking m_Accept and writing to m_Log there. The StubFactory therefore has to
 * outlive the commands made through it.
 */
#pragma once
// Stub commands for every titled order code, put in front of the factory for
// the lifetime of a StubFactory. Lines are "code#id#time#quantity#name".
// Apply logs "code id @step" and answers from the factory's rule; codes 2 and
// 12 walk one letter of the path in the name field per call, as moves do.

#include <functional>
#include <string>
#include <vector>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/OrderLine.h"

class StubFactory {
public:
    using Rule = std::function<bool(const CGameOrder&)>;

    StubFactory() {
        // The install call hands back the factory that was in place, and the destructor reinstalls
        // it. The lambda captures this, so the object must not be copied or moved. Nested
        // StubFactory objects have to end in reverse order of creation, or an older factory would
        // be put back too early.
        m_Previous =
            COrderSystem::InstallCommandFactory([this](std::uint32_t code) -> std::unique_ptr<CCommand> {
                std::string title = COrderSystem::GetCommandName(code);
                // These codes get no command at all, so callers see null for them.
                if (code == 46 || title == "Not response command") return nullptr;
                return std::make_unique<Stub>(*this, title, code);
            });
    }
    ~StubFactory() { COrderSystem::InstallCommandFactory(std::move(m_Previous)); }
    StubFactory(const StubFactory&) = delete;
    StubFactory& operator=(const StubFactory&) = delete;

    // Which items Apply accepts (all by default).
    Rule m_Accept = [](const CGameOrder&) { return true; };
    std::vector<std::string> m_Log;

    // Builds an order as DecodeOrderString does, so a test can compare or queue items without
    // writing lines. The quantity goes into m_nValue1, which for codes 2 and 12 is also the number
    // of letters already walked.
    static std::unique_ptr<CGameOrder> Item(std::uint32_t code, std::string id, std::int16_t time = -1,
                                            std::int32_t quantity = 0, std::string name = {}) {
        auto item = std::make_unique<CGameOrder>(code);
        item->m_strParam0 = std::move(id);
        item->m_nTime = time;
        item->m_nValue1 = quantity;
        item->m_strParam1 = std::move(name);
        return item;
    }

private:
    class Stub : public CCommand {
    public:
        Stub(StubFactory& factory, std::string title, std::uint32_t code)
            : CCommand(std::move(title), code), m_Factory(factory) {}

        bool Apply(CGameOrder* order) override {
            // Logged before the rule is asked, so refused attempts show up as well.
            m_Factory.m_Log.push_back(std::to_string(order->m_nCode) + " " + order->m_strParam0 + " @" +
                                      std::to_string(order->m_nStep));
            if (!m_Factory.m_Accept(*order)) return false;
            if (m_nCode != 2 && m_nCode != 12) return true;
            // With the path "abc" and a count of 0, three calls raise the count to 1, 2 and 3, and
            // only the third returns true. After step 20 the count stands still, so an unfinished
            // walk keeps returning false. An empty path is finished on the first call.
            if (order->m_nStep <= 20 &&
                order->m_nValue1 < static_cast<std::int32_t>(order->m_strParam1.size()))
                ++order->m_nValue1;
            return order->m_nValue1 == static_cast<std::int32_t>(order->m_strParam1.size());
        }

        // The quantity is written as an unsigned number, so -1 appears as 4294967295.
        std::string EncodeOrderString(const CGameOrder* order) override {
            return std::to_string(m_nCode) + "#" + order->m_strParam0 + "#" +
                   std::to_string(orders::TimeField(order->m_nTime)) + "#" +
                   std::to_string(static_cast<std::uint32_t>(order->m_nValue1)) + "#" +
                   std::string(orders::NameField(order->m_strParam1)) + "\n";
        }

        // Takes the four fields after the code; the code itself comes from the command. The split
        // is checked first, since the later tests read f[0] to f[3]. A bad field gives null and no
        // partly filled order.
        std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override {
            std::vector<std::string_view> f;
            std::int16_t time = 0;
            std::int32_t quantity = 0;
            if (!orders::SplitOrderLine(rest, 4, f) || !orders::IsValidId(f[0]) ||
                !orders::ParseTime(f[1], time) || !orders::ParseQuantity(f[2], quantity) ||
                !orders::IsValidName(f[3]))
                return nullptr;
            return Item(m_nCode, std::string(f[0]), time, quantity, std::string(f[3]));
        }

    private:
        StubFactory& m_Factory;
    };

    COrderSystem::CommandFactory m_Previous;
};
