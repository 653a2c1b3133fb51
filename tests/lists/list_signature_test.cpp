// Signed checksum lists, signed here by gpg with a throwaway key: a detached signature in each
// of its names, a clearsigned list, and each outcome: good, bad once a byte has changed, no
// public key in an empty keyring, not signed.

#include "engine/lists/list_signature.h"
#include "lists/gnupg_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace talvex {
namespace {

namespace fs = std::filesystem;
using testing::GnupgHome;
using testing::GnupgHomeInUse;

// The list of a file "a.txt" holding "abc\n", as sha256sum writes it.
const std::string ListText =
    "edeaaff3f1774ad2888673770c6d64097e391bc362d7d6fb34982ddf0efd18cb  a.txt\n";
const std::string UserId = "List Signer <signer@example.org>";

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeAll(const fs::path& file, const std::string& content)
{
    std::ofstream(file, std::ios::binary) << content;
}

class ListSignatureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_signer.ok() && m_stranger.ok());
        const std::optional<std::string> fingerprint = m_signer.makeKey(UserId);
        ASSERT_TRUE(fingerprint.has_value()) << "gpg could not make a key";
        m_fingerprint = *fingerprint;
        m_folder = fs::path(m_signer.path()) / "lists";
        fs::create_directories(m_folder);
        m_list = (m_folder / "SHA256SUMS").string();
        writeAll(m_list, ListText);
    }

    // The signature of the list on disk, read whole as talvexsum reads it.
    ListSignature checked(const std::string& home, std::string* signedText = nullptr) const
    {
        const GnupgHomeInUse inUse(home);
        std::string text;
        ListSignature signature = checkListSignature(m_list, readAll(m_list), text);
        if (signedText != nullptr) {
            *signedText = text;
        }
        return signature;
    }

    GnupgHome m_signer;
    GnupgHome m_stranger; // an empty keyring
    std::string m_fingerprint;
    fs::path m_folder;
    std::string m_list;
};

TEST_F(ListSignatureTest, EveryDetachedNameIsFoundAndItsSignatureChecked)
{
    for (const std::string_view suffix : DetachedSignatureSuffixes) {
        SCOPED_TRACE(std::string(suffix));
        const std::string signatureFile = m_list + std::string(suffix);
        ASSERT_TRUE(m_signer.signDetached(m_list, signatureFile, suffix == ".asc"));
        EXPECT_EQ(detachedSignaturesOf(m_list), std::vector<std::string>{signatureFile});

        const ListSignature good = checked(m_signer.path());
        EXPECT_EQ(good.state, ListSignature::State::Good) << good.verdict.reason;
        EXPECT_FALSE(good.clearsigned);
        EXPECT_EQ(good.signatureFile, signatureFile);
        EXPECT_EQ(good.verdict.signer, UserId);
        EXPECT_EQ(good.verdict.fingerprint, m_fingerprint);
        EXPECT_TRUE(good.allowsVerification());

        // The key that made it is not in an empty keyring: its id is what to look for.
        const ListSignature unknown = checked(m_stranger.path());
        EXPECT_EQ(unknown.state, ListSignature::State::NoPublicKey);
        ASSERT_GE(unknown.verdict.keyId.size(), 16U);
        EXPECT_TRUE(m_fingerprint.ends_with(unknown.verdict.keyId)) << unknown.verdict.keyId;
        EXPECT_TRUE(unknown.allowsVerification());

        // One byte of the list changed: the signature no longer fits it.
        std::string changed = ListText;
        changed[3] = changed[3] == '0' ? '1' : '0';
        writeAll(m_list, changed);
        const ListSignature bad = checked(m_signer.path());
        EXPECT_EQ(bad.state, ListSignature::State::Bad);
        EXPECT_FALSE(bad.verdict.reason.empty());
        EXPECT_FALSE(bad.allowsVerification());

        writeAll(m_list, ListText);
        fs::remove(signatureFile);
    }
}

TEST_F(ListSignatureTest, AListWithNoSignatureIsNotSigned)
{
    const ListSignature none = checked(m_signer.path());
    EXPECT_EQ(none.state, ListSignature::State::NotSigned);
    EXPECT_TRUE(none.signatureFile.empty());
    EXPECT_TRUE(none.allowsVerification());
    // Standard input has nothing beside it.
    EXPECT_TRUE(detachedSignaturesOf("-").empty());
}

TEST_F(ListSignatureTest, AnyBadSignatureBesideTheListMakesItBad)
{
    ASSERT_TRUE(m_signer.signDetached(m_list, m_list + ".sig", false));
    // A second signature that signs something else.
    writeAll(m_folder / "other", "other\n");
    ASSERT_TRUE(m_signer.signDetached((m_folder / "other").string(), m_list + ".asc", true));
    const ListSignature mixed = checked(m_signer.path());
    EXPECT_EQ(mixed.state, ListSignature::State::Bad);
    EXPECT_EQ(mixed.signatureFile, m_list + ".asc");

    // A file under a signature's name that holds none is no good signature either.
    writeAll(m_list + ".asc", "not a signature\n");
    const ListSignature garbage = checked(m_signer.path());
    EXPECT_EQ(garbage.state, ListSignature::State::Bad);
    EXPECT_EQ(garbage.signatureFile, m_list + ".asc");
}

TEST_F(ListSignatureTest, AClearsignedListIsReadFromWhatItsSignatureCovers)
{
    const std::string plain = (m_folder / "plain").string();
    writeAll(plain, ListText);
    ASSERT_TRUE(m_signer.clearsign(plain, m_list));
    const std::string wrapped = readAll(m_list);
    ASSERT_TRUE(wrapped.starts_with("-----BEGIN PGP SIGNED MESSAGE-----\n")) << wrapped;
    EXPECT_TRUE(startsClearsigned(wrapped));
    EXPECT_FALSE(startsClearsigned(ListText));

    std::string signedText;
    const ListSignature good = checked(m_signer.path(), &signedText);
    EXPECT_EQ(good.state, ListSignature::State::Good) << good.verdict.reason;
    EXPECT_TRUE(good.clearsigned);
    EXPECT_EQ(good.verdict.signer, UserId);
    EXPECT_EQ(good.verdict.fingerprint, m_fingerprint);
    EXPECT_EQ(signedText, ListText);

    signedText.clear();
    const ListSignature unknown = checked(m_stranger.path(), &signedText);
    EXPECT_EQ(unknown.state, ListSignature::State::NoPublicKey);
    EXPECT_TRUE(m_fingerprint.ends_with(unknown.verdict.keyId)) << unknown.verdict.keyId;
    // The text is there to be read all the same, as that of a list with no signature would be.
    EXPECT_EQ(signedText, ListText);

    // A line added after the signature is no part of what was signed, and is not read.
    const std::string extra =
        "0000000000000000000000000000000000000000000000000000000000000000  b.txt\n";
    writeAll(m_list, wrapped + extra);
    const ListSignature appended = checked(m_signer.path(), &signedText);
    EXPECT_EQ(appended.state, ListSignature::State::Good) << appended.verdict.reason;
    EXPECT_EQ(signedText, ListText);

    // A byte changed inside the signed text.
    std::string changed = wrapped;
    const std::size_t at = changed.find("a.txt");
    ASSERT_NE(at, std::string::npos);
    changed[at] = 'b';
    writeAll(m_list, changed);
    const ListSignature bad = checked(m_signer.path());
    EXPECT_EQ(bad.state, ListSignature::State::Bad);
    EXPECT_FALSE(bad.allowsVerification());
}

TEST_F(ListSignatureTest, AListInADescriptorIsCheckedAsThoughReadWhole)
{
    ASSERT_TRUE(m_signer.signDetached(m_list, m_list + ".gpg", false));
    const GnupgHomeInUse inUse(m_signer.path());
    const int list = ::open(m_list.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(list, 0);
    ASSERT_EQ(::lseek(list, 5, SEEK_SET), 5); // read from its start all the same
    const ListSignature detached = checkListSignature(m_list, list, false, -1);
    EXPECT_EQ(detached.state, ListSignature::State::Good) << detached.verdict.reason;
    ::close(list);

    const std::string plain = (m_folder / "plain").string();
    writeAll(plain, ListText);
    const std::string clearsigned = (m_folder / "CHECKSUM").string();
    ASSERT_TRUE(m_signer.clearsign(plain, clearsigned));
    const int message = ::open(clearsigned.c_str(), O_RDONLY | O_CLOEXEC);
    const fs::path textFile = m_folder / "signed-text";
    const int text = ::open(textFile.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(message, 0);
    ASSERT_GE(text, 0);
    const ListSignature wrapped = checkListSignature(clearsigned, message, true, text);
    EXPECT_EQ(wrapped.state, ListSignature::State::Good) << wrapped.verdict.reason;
    EXPECT_TRUE(wrapped.clearsigned);
    ::close(message);
    ::close(text);
    EXPECT_EQ(readAll(textFile), ListText);
}

} // namespace
} // namespace talvex
