#pragma once
// What the address list of the diplomatic mail shows: every nation with its
// leader and e-mail address, and which address may become a new mail.

#include <optional>
#include <string>
#include <vector>

class CGameGovernment;

class CDlgDiplomacyMailLogic {
public:
    static constexpr const char* kCaption = "  Addresses for Diplomatic Messages";
    static constexpr const char* kColumns = "Country,100;Leader,100;E-Mail addess,205";

    struct Row {
        CGameGovernment* government;
        std::string cells[3];
    };

    void OnInitDialog();
    // The address of the row's nation to open as a new mail; none (after a
    // message when there is a row) when it has no address or one that a mail
    // link cannot carry as it stands.
    std::optional<std::string> MailAddress(int row) const;
    // One '@' and none of the characters that would end or extend the link.
    static bool IsMailAddress(const std::string& address);

    std::vector<Row> m_Rows;
};
