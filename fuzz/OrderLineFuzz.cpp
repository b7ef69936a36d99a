// Feeds arbitrary bytes to the order-file reader and to every order decoder,
// without a model. Each line of the input ("code#rest") goes to the decoder of
// its code; a line a decoder accepts is encoded, decoded and encoded again,
// which must give the same line. The input as a whole is also checked as an
// order file (from a memory file system).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "model/CRegistry.h"
#include "orders/CCommand.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "platform/Numbers.h"

namespace {

// What follows the code's '#' of an encoded line, without its line end.
std::string_view Rest(std::string_view line) {
    const std::size_t separator = line.find('#');
    line.remove_prefix(separator == std::string_view::npos ? line.size() : separator + 1);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    return line;
}

void DecodeLine(std::string_view line) {
    const std::size_t separator = line.find('#');
    if (separator == std::string_view::npos) return;
    const std::int32_t code = platform::AtoL(line.substr(0, separator));
    if (code <= 0 || COrderSystem::GetCommandName(static_cast<std::uint32_t>(code)) == "Not response command")
        return;
    std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(static_cast<std::uint32_t>(code));
    if (!command) return;
    std::unique_ptr<CGameOrder> first = command->DecodeOrderString(line.substr(separator + 1));
    if (!first) return;
    const std::string encoded = command->EncodeOrderString(first.get());
    std::unique_ptr<CGameOrder> second = command->DecodeOrderString(Rest(encoded));
    if (!second || command->EncodeOrderString(second.get()) != encoded) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzFolder("order-line-fuzz");
    AnswerMessagesOk();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CScopedRegistry reg;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        DecodeLine(line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const std::filesystem::path path = FuzzFolder("order-line-fuzz") / "order.txt";
    WriteFuzzFile(path, std::span<const std::uint8_t>(data, size));
    COrderSystem::CheckOrderFile(path);
    return 0;
}
