#pragma once
// The password in the settings file is kept in a form bound to the user: it is
// encrypted (libsodium secretbox) with a random key in the user's own key file,
// $XDG_CONFIG_HOME/teloni/key (default ~/.config/teloni/key, mode 0600, made on
// first use in a folder of mode 0700). The stored form is "enc1:" followed by
// the base64 of nonce and cipher text; anything else is a plain password from
// an older settings file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kProtectedPrefix = "enc1:";
// What the protection adds to the password before the base64: nonce and tag.
inline constexpr std::size_t kProtectionOverhead = 24 + 16;

// The length of the stored form of a password of that many bytes.
constexpr std::size_t ProtectedLength(std::size_t plainLength) {
    return kProtectedPrefix.size() + (kProtectionOverhead + plainLength + 2) / 3 * 4;
}

// Where the key file is, from the environment at the time of the call; empty
// when no home folder can be found.
std::filesystem::path SecretKeyPath();

// The protected form of plain; creates the key file when there is none.
bool ProtectSecret(std::string_view plain, std::string& stored, std::string* error = nullptr);
// The plain password of a stored value; a value without the prefix is taken as
// it stands. A damaged value or a missing or other key fails with a message and
// leaves plain unchanged.
bool UnprotectSecret(std::string_view stored, std::string& plain, std::string* error = nullptr);

}  // namespace platform
