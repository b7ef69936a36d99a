/*
 * Stores secrets in protected form and reads them back, using a key file that lies below a
 * temporary configuration folder. The fixture points XDG_CONFIG_HOME at that folder for each test,
 * so the user's own key is not touched. Protecting makes the key when there is none, and later
 * calls reuse it; reading never makes one. Failed reads must leave the caller's output unchanged.
 */
#include "platform/Secret.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "RecordBuilder.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    // Keeps the name as a pointer, so it must outlive the object; the value is copied by setenv
    // and may be temporary. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied first, since changing the environment can invalidate the pointer
        // from getenv.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    const char* m_name;
    // Empty optional means the variable was not set, which differs from being set to an empty
    // string.
    std::optional<std::string> m_old;
};

// The failure value has bits outside 07777, so it cannot equal a real mode.
unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return ~0u;
    return st.st_mode & 07777;
}

class SecretTest : public testing::Test {
protected:
    // Must be declared before m_Config, whose initialiser uses it. Destruction runs in reverse, so
    // the variable is restored before the folder object goes.
    TempDir m_Dir;
    ScopedEnv m_Config{"XDG_CONFIG_HOME", (m_Dir / "config").c_str()};
    fs::path KeyFile() const { return m_Dir / "config" / "teloni" / "key"; }
};

TEST_F(SecretTest, KeyPathFollowsTheEnvironmentAtEachCall) {
    EXPECT_EQ(platform::SecretKeyPath(), KeyFile());
    ScopedEnv home("HOME", "/home/player");
    struct Case {
        const char* config;
        fs::path expected;
    } cases[] = {
        {"/srv/cfg", "/srv/cfg/teloni/key"},
        {"", "/home/player/.config/teloni/key"},
        {"relative/cfg", "/home/player/.config/teloni/key"},  // relative paths do not count
        {nullptr, "/home/player/.config/teloni/key"},
    };
    for (const Case& c : cases) {
        // Overrides the fixture's value for one turn of the loop; the destructor restores it
        // before the next case.
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(platform::SecretKeyPath(), c.expected) << (c.config ? c.config : "(unset)");
    }
}

TEST_F(SecretTest, RoundTripWithAKeyFileMadeOnFirstUse) {
    const std::string plains[] = {"", "secret", "pass#word", "\xE4\x80\xFF 8-bit", std::string(300, 'p')};
    std::string firstKey;
    for (const std::string& plain : plains) {
        std::string stored, error;
        ASSERT_TRUE(platform::ProtectSecret(plain, stored, &error)) << error;
        EXPECT_TRUE(stored.starts_with("enc1:")) << stored;
        // An empty text is found at position 0 of any string, so the check makes sense only for
        // non-empty ones.
        if (!plain.empty()) {
            EXPECT_EQ(stored.find(plain), std::string::npos);
        }
        EXPECT_EQ(stored.size(), platform::ProtectedLength(plain.size()));
        std::string back = "old";
        ASSERT_TRUE(platform::UnprotectSecret(stored, back, &error)) << error;
        EXPECT_EQ(back, plain);
        std::vector<std::uint8_t> key = ReadBytes(KeyFile());
        // Remembers the key from the first turn; the later turns compare against it.
        if (firstKey.empty()) firstKey.assign(key.begin(), key.end());
        EXPECT_EQ(std::string(key.begin(), key.end()), firstKey);  // made once, then reused
    }
    EXPECT_EQ(firstKey.size(), 32u);
    // Only the owner may read or write the key, and only the owner may enter its folder.
    EXPECT_EQ(ModeOf(KeyFile()), 0600u);
    EXPECT_EQ(ModeOf(KeyFile().parent_path()), 0700u);
}

TEST_F(SecretTest, EachProtectionUsesAFreshNonce) {
    std::string a, b, plain;
    ASSERT_TRUE(platform::ProtectSecret("secret", a));
    ASSERT_TRUE(platform::ProtectSecret("secret", b));
    EXPECT_NE(a, b);
    ASSERT_TRUE(platform::UnprotectSecret(b, plain));
    EXPECT_EQ(plain, "secret");
}

// The enc1: prefix must stand at the very start and in lower case. Other values, including the one
// with a leading space, come back unchanged.
TEST_F(SecretTest, PlainValuesAreTakenAsTheyStand) {
    for (const std::string stored : {"hunter2", "", "no password", "ENC1:AAAA", " enc1:AAAA"}) {
        std::string plain = "old";
        EXPECT_TRUE(platform::UnprotectSecret(stored, plain)) << stored;
        EXPECT_EQ(plain, stored);
    }
    EXPECT_FALSE(fs::exists(KeyFile()));  // reading plain values needs no key
}

TEST_F(SecretTest, DamagedValuesFailCleanly) {
    std::string good;
    ASSERT_TRUE(platform::ProtectSecret("secret", good));
    std::string flipped = good;
    // The prefix takes indices 0 to 4, so index 10 lies in the encoded part. Swapping in A or B
    // keeps the text decodable and leaves the damage to authentication.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    std::string shortBox = "enc1:" + std::string(52, 'A');  // 39 bytes: less than nonce and tag
    // Removing or adding four characters keeps the length a multiple of four, so the length alone
    // does not give these two away.
    const std::string damaged[] = {
        "enc1:",
        "enc1:!!!!",
        "enc1:AAA",        // bad padding
        shortBox,
        flipped,           // authentication fails
        good.substr(0, good.size() - 4),
        good + "AAAA",
        good + " ",
        good + "\r",
    };
    for (const std::string& stored : damaged) {
        std::string plain = "old", error;
        EXPECT_FALSE(platform::UnprotectSecret(stored, plain, &error)) << stored;
        EXPECT_EQ(plain, "old");
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SecretTest, AnotherUsersKeyDoesNotOpenIt) {
    std::string stored, plain, error;
    ASSERT_TRUE(platform::ProtectSecret("secret", stored));
    TempDir other;
    // Points to a folder without a key, as for another user; the first attempt must fail for the
    // missing file.
    ScopedEnv config("XDG_CONFIG_HOME", other.path().c_str());
    EXPECT_FALSE(platform::UnprotectSecret(stored, plain, &error));
    EXPECT_NE(error.find("key file"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(other / "teloni" / "key"));  // reading never makes a key
    // Makes a key in the other folder, with plain serving only as the output. The next attempt
    // then fails because the key differs, not because it is missing.
    ASSERT_TRUE(platform::ProtectSecret("other", plain));
    EXPECT_FALSE(platform::UnprotectSecret(stored, plain, &error));
}

// Three bytes stand where a key has 32. The file must not be replaced by a new key, since values
// protected with the old one could then no longer be opened.
TEST_F(SecretTest, DamagedKeyFileIsReportedAndKept) {
    fs::create_directories(KeyFile().parent_path());
    WriteBytes(KeyFile(), {1, 2, 3});
    std::string stored, error;
    EXPECT_FALSE(platform::ProtectSecret("secret", stored, &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(KeyFile()), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
