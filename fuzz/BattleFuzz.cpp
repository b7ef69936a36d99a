// Feeds arbitrary bytes to the battle-file reader. A file it accepts is
// written and read again: the second reading must equal the first record for
// record, and writing that gives the same bytes. All in memory.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/battle/CBattleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CBattleFile first;
    if (!first.Read(std::span<const std::uint8_t>(data, size))) return 0;
    CBattleFile head;
    if (!head.ReadHead(std::span<const std::uint8_t>(data, size)) || !(head.m_Header == first.m_Header))
        std::abort();
    const platform::Bytes written = first.Write();
    CBattleFile second;
    if (!second.Read(written)) std::abort();
    if (!(second.m_Header == first.m_Header) || !(second.m_SideA == first.m_SideA) ||
        !(second.m_SideB == first.m_SideB) || second.m_Fighters != first.m_Fighters ||
        second.m_Events != first.m_Events || second.Write() != written)
        std::abort();
    return 0;
}
