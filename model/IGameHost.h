#pragma once
// What the model needs of the program around it. The main window implements it;
// tests use a fake. The model reaches it only through the registry.

#include <cstdint>
#include <string>

class CBitBuffer;

class IGameHost {
public:
    virtual ~IGameHost() = default;
    // The picture registered under a short name ("00ct" stands in for a missing one).
    virtual CBitBuffer* GetBitBuf(const std::string& name) = 0;
};

// The host's picture of that name; null while no host is installed.
CBitBuffer* GetPicture(const std::string& name);
// True when the turn is the main frame's current turn (the registry's turn number).
bool IsCurrentTurn(std::int64_t turn);
