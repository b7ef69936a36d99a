/*
 * Encrypts a password with a per-user key file and opens it again. ProtectSecret and
 * UnprotectSecret both get the key from LoadKey, which starts libsodium, asks SecretKeyPath for
 * the place and reads the file; only ProtectSecret lets it create one. The binary form is one
 * buffer, nonce first, then tag and cipher text, which is base64 encoded behind the prefix. The
 * output strings are assigned after the last check, so a failed call leaves them as they were.
 */
#include "platform/Secret.h"

#include <pwd.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"

namespace platform {
namespace {

constexpr std::size_t kKeySize = crypto_secretbox_KEYBYTES;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kMacSize = crypto_secretbox_MACBYTES;
// The header spells out 24 + 16 without including sodium.h; the build stops here if libsodium's
// sizes differ, as ProtectedLength would then be wrong.
static_assert(kNonceSize + kMacSize == kProtectionOverhead);

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool SodiumReady(std::string* error) {
    // sodium_init gives 0 the first time and 1 when already initialised, so only a negative value
    // is a failure. The static keeps the first answer, a failure too.
    static const bool ready = sodium_init() >= 0;
    return ready || Fail(error, "cannot initialise libsodium");
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry, so both are tested.
    // pw_dir points into buffer and is copied into the path before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return {};
}

// The key wiped from memory when it goes.
struct Key {
    unsigned char bytes[kKeySize];
    // sodium_memzero is not optimised away, as a memset on a dying object may be.
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

// Missing is kept apart from Failed because only Missing lets LoadKey make a new key; a damaged or
// unreadable file is reported and not replaced.
enum class KeyRead { Ok, Missing, Failed };

KeyRead ReadKey(const std::filesystem::path& path, Key& key, std::string* error) {
    Bytes data;
    std::string readError;
    FileStatus status = ReadWholeFile(path, data, &readError);
    if (status == FileStatus::Missing) return KeyRead::Missing;
    if (status == FileStatus::Error) {
        Fail(error, readError);
        return KeyRead::Failed;
    }
    bool whole = data.size() == kKeySize;
    if (whole) std::copy(data.begin(), data.end(), key.bytes);
    // The heap copy is wiped before the length is judged, so both outcomes below are covered.
    sodium_memzero(data.data(), data.size());
    if (!whole) {
        Fail(error, "the key file " + path.string() + " is damaged");
        return KeyRead::Failed;
    }
    return KeyRead::Ok;
}

// Reads the user's key; with create, makes the key file when there is none.
bool LoadKey(Key& key, bool create, std::string* error) {
    if (!SodiumReady(error)) return false;
    std::filesystem::path path = SecretKeyPath();
    if (path.empty()) return Fail(error, "cannot find the home folder for the key file");
    // Two passes: another instance of the program may create the file between
    // our look and our write, and then its key is the one to use.
    for (int pass = 0; pass < 2; ++pass) {
        KeyRead read = ReadKey(path, key, error);
        if (read != KeyRead::Missing) return read == KeyRead::Ok;
        if (!create) return Fail(error, "no key file " + path.string());
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path().parent_path(), ec);
        // mkdir makes the last folder itself so that it has mode 0700 from the start. An error of
        // create_directories above is not looked at, since mkdir then fails too.
        if (::mkdir(path.parent_path().c_str(), 0700) != 0 && errno != EEXIST)
            return Fail(error, "cannot create the folder " + path.parent_path().string());
        randombytes_buf(key.bytes, sizeof key.bytes);
        bool existed = false;
        if (CreateFileAtomic(path, std::span<const std::uint8_t>(key.bytes, sizeof key.bytes), &existed,
                             error, 0600))
            return true;
        if (!existed) return false;
    }
    // Reached only when both passes found no file to read and yet the creation reported an
    // existing one.
    return Fail(error, "cannot read the key file " + path.string());
}

}  // namespace

std::filesystem::path SecretKeyPath() {
    // Relative XDG paths are to be ignored, as the base-directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config && std::filesystem::path(config).is_absolute()) {
        base = config;
    } else {
        std::filesystem::path home = HomeFolder();
        if (home.empty()) return {};
        base = home / ".config";
    }
    return base / "teloni" / "key";
}

bool ProtectSecret(std::string_view plain, std::string& stored, std::string* error) {
    Key key;
    if (!LoadKey(key, true, error)) return false;
    std::vector<unsigned char> box(kNonceSize + kMacSize + plain.size());
    // A fresh nonce for each call makes the same password give a different stored text each time.
    // It goes in front because opening needs it again.
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), box.data(), key.bytes);
    std::string text(sodium_base64_encoded_len(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    // For 8 bytes the box is 24 + 16 + 8 = 48 bytes and its base64 64 characters; the encoded
    // length says 65. With the prefix the result is 69, as ProtectedLength(8) gives.
    text.resize(text.size() - 1);  // the terminating NUL
    stored = std::string(kProtectedPrefix) + text;
    return true;
}

bool UnprotectSecret(std::string_view stored, std::string& plain, std::string* error) {
    if (!stored.starts_with(kProtectedPrefix)) {
        plain = std::string(stored);
        return true;
    }
    if (!SodiumReady(error)) return false;
    std::string_view text = stored.substr(kProtectedPrefix.size());
    // An upper bound: 64 characters reserve 51 bytes, of which 48 are used.
    std::vector<unsigned char> box(text.size() / 4 * 3 + 3);
    std::size_t size = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at a foreign character without failing, so the
    // comparison of end is what refuses trailing text.
    if (sodium_base642bin(box.data(), box.size(), text.data(), text.size(), nullptr, &size, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return Fail(error, "the protected password is damaged (not base64)");
    // Must come before the subtraction below, which would wrap around for a shorter box. Exactly
    // 40 bytes is an empty password.
    if (size < kNonceSize + kMacSize) return Fail(error, "the protected password is damaged (too short)");
    Key key;
    if (!LoadKey(key, false, error)) return false;
    std::string opened(size - kNonceSize - kMacSize, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(opened.data()), box.data() + kNonceSize,
                                   size - kNonceSize, box.data(), key.bytes) != 0)
        return Fail(error, "the protected password does not open with this user's key");
    plain = std::move(opened);
    return true;
}

}  // namespace platform
