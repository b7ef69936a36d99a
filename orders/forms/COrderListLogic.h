#pragma once
// What the order list dialog shows and does: one row per item of the order,
// the changed flag, the enabled states of its four buttons and the outcome of
// Delete, Save, Clear All, Recalculate&Quit and closing. Deleting works on a
// working copy of the order file; the turn is recomputed from that copy.

#include <array>
#include <string>
#include <vector>

class CGameOrder;
class COrderSystem;

// What the dialog does for the logic on the main frame.
class IOrderListHost {
public:
    virtual ~IOrderListHost() = default;
    // Writes the working copy of the order without marking it saved; false
    // after the writer's message.
    virtual bool WriteWorkingCopy() = 0;
    // Rolls the turn back and replays the working copy (withFile) or no order;
    // false when the turn was left as it was.
    virtual bool Recalculate(bool withFile) = 0;
    // The frame's Save Order.
    virtual void SaveOrder() = 0;
    // The rows and enabled states have changed.
    virtual void Refill() = 0;
};

class COrderListLogic {
public:
    static constexpr int kColumns = 13;
    static constexpr const char* kCaption = "Order";
    using Cells = std::array<std::string, kColumns>;

    struct Row {
        CGameOrder* item;
        Cells cells;
    };
    enum class Result { Stay, Accept, Reject };

    COrderListLogic(COrderSystem& system, IOrderListHost& host) : m_System(system), m_Host(host) {}

    // The cells of one item: command, time, route, the seven strings, the
    // two numbers and the replay step.
    static Cells CellsOf(const CGameOrder& item);

    // Fills the rows and writes the working copy.
    void Open();
    // The focused row (-1: none) after the player's answer.
    Result Delete(int row);
    void Save();
    Result ClearAll();
    Result RecalculateAndQuit();
    // Esc and the close box: a deletion always reaches the model.
    Result Close();

    const std::vector<Row>& Rows() const { return m_Rows; }
    bool IsChanged() const { return m_bChanged; }
    bool m_bDeleteEnabled = true;
    bool m_bSaveEnabled = true;
    bool m_bClearAllEnabled = true;
    bool m_bRecalculateEnabled = false;

private:
    void Fill();

    COrderSystem& m_System;
    IOrderListHost& m_Host;
    std::vector<Row> m_Rows;
    bool m_bChanged = false;
};
