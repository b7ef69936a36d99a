#pragma once
// What the science type dialog does without a window: six branches, and the
// type code of the one chosen.

#include <array>
#include <string>

class CDlgSelectScienceTypeLogic {
public:
    static constexpr const char* kCaption = "  Select ScienceType";

    struct Row {
        const char* label;
        const char* code;
    };
    static constexpr std::array<Row, 6> kRows{{{"Natural", "sn000"},
                                               {"Social", "ss000"},
                                               {"Economic", "se000"},
                                               {"Engineering", "si000"},
                                               {"Military", "sm000"},
                                               {"Navy", "sv000"}}};

    // False after "Select Item" without a selected row; else the result is its code.
    bool OnOK();
    // A double click on a row acts as OK on that row.
    bool OnDoubleClick(int row);

    int m_nSelected = -1;
    std::string m_strResult;
};
