// The order file for the game master and settings.txt for the account
// requests: both written at once, CR LF, readable by the owner only; and the
// reading of an order file, checked whole before the current order goes.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/CRegistry.h"
#include "orders/CCommand.h"
#include "orders/COrderSystem.h"
#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

namespace {

constexpr unsigned kOwnerOnly = 0600;

std::string PasswordLine() {
    const std::string& password = Reg().m_strPassword;
    return password.empty() ? std::string("no password") : password;
}

// Lines end in CR LF in the files for the game master.
void AppendLines(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
}

void ShowOk(const std::string& text) {
    platform::ShowMessage(text, {}, platform::MbButtons::Ok);
}

// The lines of a text file, each without its LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

constexpr std::size_t kHeaderLines = 3;

// One order line of the file: its number (from 4), its code and the text after the '#'.
struct OrderLineText {
    std::uint32_t number;
    std::uint32_t code;
    std::string_view rest;
    bool control;  // the line holds a NUL or another control byte than CR and TAB
};

// A decoder reads a field up to a NUL and would drop what follows unseen.
bool HasControlByte(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7F;
    });
}

// Reads the file and checks what needs no model. False with the message shown.
bool ReadOrderLines(const std::filesystem::path& path, std::string& text, std::vector<OrderLineText>& lines,
                    bool& endSeen) {
    platform::Bytes bytes;
    if (platform::ReadWholeFile(path, bytes) != platform::FileStatus::Ok) {
        ShowOk("Error COrderSystem::ReadOrder().");
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    std::vector<std::string_view> all = SplitLines(text);
    if (all.size() < kHeaderLines) {
        ShowOk("This file isn't order.");
        return false;
    }
    lines.clear();
    endSeen = false;
    for (std::size_t i = kHeaderLines; i < all.size(); ++i) {
        std::string_view line = all[i];
        if (line == "end") {
            endSeen = true;
            break;
        }
        std::size_t separator = line.find('#');
        std::int32_t code =
            separator == std::string_view::npos ? 0 : platform::AtoL(line.substr(0, separator));
        if (code == 0) {
            ShowOk("In your order wrong command.");
            return false;
        }
        auto ucode = static_cast<std::uint32_t>(code);
        if (COrderSystem::CreateCommand(ucode) == nullptr) return false;
        lines.push_back(
            {static_cast<std::uint32_t>(i + 1), ucode, line.substr(separator + 1), HasControlByte(line)});
    }
    return true;
}

}  // namespace

bool COrderSystem::CreateOrder(const std::filesystem::path& path) {
    return CreateOrder(path, true);
}

bool COrderSystem::CreateOrder(const std::filesystem::path& path, bool markSaved) {
    std::string order;
    std::string settings;
    AppendLines(order, PasswordLine() + "\n" + std::to_string(Reg().m_nTurnNumber) + "\nbegin\n");
    AppendLines(settings, PasswordLine() + "\nxxx\nbegin\n");
    for (const auto& item : m_OrderList) {
        std::unique_ptr<CCommand> command = CreateCommand(item->m_nCode);
        if (command == nullptr) return false;
        AppendLines(COrderSystem::IsAccountRequest(item->m_nCode) ? settings : order,
                    command->EncodeOrderString(item.get()));
    }
    AppendLines(order, "end\n");

    // One save: both files are written and synced before either replaces its
    // old one, settings.txt last; a save killed between the two renames is
    // finished by the next write into the Order folder or the next opening.
    const std::filesystem::path settingsPath = Reg().m_strGameDir / "Order" / "settings.txt";
    platform::AtomicWriteBatch save(settingsPath.parent_path());
    const bool written =
        platform::WriteFileAtomic(path, std::string_view(order), nullptr, kOwnerOnly) &&
        platform::WriteFileAtomic(settingsPath, std::string_view(settings), nullptr, kOwnerOnly) && save.Commit();
    if (!written) {
        ShowOk("COrderSystem::CreateOrder() - Error");
        return false;
    }
    if (markSaved) m_bSaved = true;
    return true;
}

bool COrderSystem::CheckOrderFile(const std::filesystem::path& path) {
    std::string text;
    std::vector<OrderLineText> lines;
    bool endSeen = false;
    return ReadOrderLines(path, text, lines, endSeen);
}

bool COrderSystem::ReadOrder(const std::filesystem::path& path) {
    std::string text;
    std::vector<OrderLineText> lines;
    bool endSeen = false;
    if (!ReadOrderLines(path, text, lines, endSeen)) return false;

    // Decoders leave the model alone, so the whole file is decoded before the
    // current order is replaced.
    std::vector<std::pair<std::unique_ptr<CGameOrder>, std::uint32_t>> decoded;
    for (const OrderLineText& line : lines) {
        std::unique_ptr<CCommand> command = CreateCommand(line.code);
        if (command == nullptr) return false;
        std::unique_ptr<CGameOrder> item = line.control ? nullptr : command->DecodeOrderString(line.rest);
        if (item == nullptr) {
            ShowOk("Error CCommand::DecodeOrderString(). - " + command->m_strTitle + ", line " +
                   std::to_string(line.number));
            continue;
        }
        decoded.emplace_back(std::move(item), line.number);
    }

    Clear();
    for (auto& [item, number] : decoded) m_LoadedLines[AppendLoaded(std::move(item))] = number;
    if (endSeen) ShowOk("Order loaded.");
    ApplyOrders();
    return true;
}
