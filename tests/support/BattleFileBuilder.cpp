/*
 * Lays out a battle file as fixed-size records joined without gaps. Bytes works out the two
 * offsets from the record counts, then Append gives each item its own record for a Put function to
 * fill and adds it to the output. The Put functions write numbers at fixed offsets and pass texts
 * through the width check in Text.
 */
#include "BattleFileBuilder.h"

#include <stdexcept>

#include "RecordBuilder.h"

namespace {

// A text that does not fit with its terminator is a fault of the fixture.
void Text(RecordBuilder& record, std::size_t offset, std::size_t width, const std::string& text) {
    // A field of width 9 takes at most 8 characters; equal length is refused too, because the
    // terminator needs the last byte.
    if (text.size() >= width) throw std::invalid_argument("text too long for its field: " + text);
    record.Text(offset, text);
}

void PutHeader(RecordBuilder& r, const BattleFileBuilder::Header& h, std::uint32_t length,
               std::uint32_t firstEvent) {
    // An optional that is set wins even when it is 0, so a test can write a zero length or offset.
    r.Record()
        .U32(0, h.length.value_or(length))
        .U32(4, h.result)
        .I16(26, h.x)
        .I16(28, h.y)
        .I32(32, h.combatPeopleA)
        .I32(36, h.combatPeopleB)
        .I32(40, h.otherPeopleA)
        .I32(44, h.otherPeopleB)
        .I32(48, h.lossesA)
        .I32(52, h.lossesB)
        .I32(56, h.prisonersA)
        .I32(60, h.prisonersB)
        .U32(64, h.firstEventOffset.value_or(firstEvent))
        .U32(68, h.endOffset.value_or(length))
        .U8(76, static_cast<std::uint8_t>(h.orderA))
        .U8(78, static_cast<std::uint8_t>(h.orderB))
        .U16(80, h.turnTime)
        .U16(82, h.bonusA)
        .U16(84, h.bonusB);
    Text(r, 8, 9, h.armyIdA);
    Text(r, 17, 9, h.armyIdB);
}

void PutSide(RecordBuilder& r, const BattleFileBuilder::Side& s) {
    r.Record().I16(36, s.speed).I16(38, s.x).I16(40, s.y).U16(44, s.prisoners);
    Text(r, 0, 9, s.id);
    Text(r, 9, 27, s.name);
    Text(r, 42, 2, s.battleOrder);
    Text(r, 46, 9, s.sideText);
}

void PutFighter(RecordBuilder& r, const BattleFileBuilder::Fighter& f) {
    r.Record()
        .I16(62, f.people)
        .I16(64, f.attack)
        .I16(66, f.defence)
        .I16(68, f.range)
        .I16(70, f.ammo)
        .I16(72, f.support)
        .I16(74, f.productivity)
        .I16(76, f.speed)
        .I16(78, f.experience);
    Text(r, 0, 9, f.id);
    Text(r, 9, 9, f.ownerId);
    Text(r, 18, 9, f.buildingId);
    Text(r, 27, 9, f.supportCityId);
    Text(r, 36, 26, f.name);
    Text(r, 80, 6, f.weapon);
    Text(r, 86, 6, f.armor);
    Text(r, 92, 6, f.equipment);
}

void PutEvent(RecordBuilder& r, const BattleFileBuilder::Event& e) {
    r.Record().U8(0, static_cast<std::uint8_t>(e.type)).U16(20, e.a).U16(22, e.b);
    Text(r, 2, 9, e.actor);
    Text(r, 11, 9, e.target);
}

template <class Item, class Put>
void Append(std::vector<std::uint8_t>& out, std::size_t size, const Item& item, Put put) {
    // A fresh builder per record makes offset 0 in the Put functions the start of that record, not
    // of the file.
    RecordBuilder r(size);
    put(r, item);
    out.insert(out.end(), r.Bytes().begin(), r.Bytes().end());
}

}  // namespace

BattleFileBuilder& BattleFileBuilder::AddFighter(Fighter fighter) {
    fighters.push_back(std::move(fighter));
    return *this;
}

BattleFileBuilder& BattleFileBuilder::AddEvent(char type, std::string actor, std::string target,
                                               std::uint16_t a, std::uint16_t b) {
    events.push_back({type, std::move(actor), std::move(target), a, b});
    return *this;
}

std::vector<std::uint8_t> BattleFileBuilder::Bytes() const {
    // The 256 bytes are 100 for the header and 78 for each side. Two fighters and three events put
    // the first event at 256 + 240 = 496 and the length at 496 + 72 = 568.
    const auto firstEvent = static_cast<std::uint32_t>(256 + 120 * fighters.size());
    const auto length = static_cast<std::uint32_t>(firstEvent + 24 * events.size());
    std::vector<std::uint8_t> out;
    // PutHeader needs the two computed values as well, so a lambda adapts it to the two arguments
    // Append passes.
    Append(out, 100, header, [&](RecordBuilder& r, const Header& h) { PutHeader(r, h, length, firstEvent); });
    Append(out, 78, sideA, PutSide);
    Append(out, 78, sideB, PutSide);
    for (const Fighter& f : fighters) Append(out, 120, f, PutFighter);
    for (const Event& e : events) Append(out, 24, e, PutEvent);
    return out;
}

void BattleFileBuilder::WriteTo(const std::filesystem::path& path) const {
    WriteBytes(path, Bytes());
}
