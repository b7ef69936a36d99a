// Feeds arbitrary bytes to the battle-file reader. A file it accepts is
// written and read again: the reading must succeed with the same records,
// and from then on reading and writing change nothing. (A text that fills its
// whole field is read whole and written one byte shorter, with its
// terminator, so only the first writing may shorten a text.)

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/battle/CBattleFile.h"

namespace {

bool SameRecords(const CBattleFile& a, const CBattleFile& b) {
    return a.m_Header == b.m_Header && a.m_SideA == b.m_SideA && a.m_SideB == b.m_SideB &&
           a.m_Fighters == b.m_Fighters && a.m_Events == b.m_Events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    CBattleFile first;
    if (!first.Read(input)) return 0;
    // The head alone reads as the whole file's head.
    CBattleFile head;
    if (!head.ReadHead(input) || !(head.m_Header == first.m_Header) || !(head.m_SideA == first.m_SideA) ||
        !(head.m_SideB == first.m_SideB))
        std::abort();

    const platform::Bytes written = first.Write();
    CBattleFile second;
    if (!second.Read(written) || second.m_Fighters.size() != first.m_Fighters.size() ||
        second.m_Events.size() != first.m_Events.size() || written.size() != size)
        std::abort();
    const platform::Bytes again = second.Write();
    CBattleFile third;
    if (again != written || !third.Read(again) || !SameRecords(third, second)) std::abort();
    return 0;
}
