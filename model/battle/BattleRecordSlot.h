#pragma once
// The place of one battle-file record in a buffer: grown to hold it and zeroed,
// so a record written over older bytes keeps none of them in its unused bytes.

#include <algorithm>
#include <cstddef>

#include "platform/ByteCodec.h"

inline platform::ByteWriter BattleRecordSlot(platform::Bytes& out, std::size_t offset, std::size_t size) {
    platform::ByteWriter w(out, offset);
    w.reserve(size);
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(offset), size, std::uint8_t{0});
    return w;
}
