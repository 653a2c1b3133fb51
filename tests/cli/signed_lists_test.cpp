// talvexsum --check over signed lists: the signature's outcome on standard error before the
// verdicts, which are printed whatever it is, and exit status 1 for a bad signature.

#include "cli_support.h"
#include "lists/gnupg_home.h"

namespace talvex {
namespace {

using testing::GnupgHome;
using testing::GnupgHomeInUse;
using testing::Outcome;
using namespace testing::values;

// Signs checksum lists with a gpg key and checks them through the talvexsum command. SetUp makes
// the key in m_signer, leaves m_stranger without it, and writes two files whose digests match
// m_list. Each test signs a list first, then runs the check through checkWith, which picks the
// keyring for that run. A list is altered only after signing, and its new name always points at a
// file with matching content, so a failing exit status comes from the signature alone.
class CliSignedLists : public testing::CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // A failed assert leaves SetUp at once and GoogleTest then skips the test body, so no test
        // runs without its key.
        ASSERT_TRUE(m_signer.ok() && m_stranger.ok());
        const std::optional<std::string> fingerprint = m_signer.makeKey(UserId);
        ASSERT_TRUE(fingerprint.has_value()) << "gpg could not make a key";
        m_fingerprint = *fingerprint;
        write("nine.txt", Nine);
        write("abc.txt", "abc");
        // As sha256sum writes it.
        m_list = NineSha256 + "  nine.txt\n" + AbcSha256 + "  abc.txt\n";
    }

    Outcome checkWith(const GnupgHome& home, const std::vector<std::string>& arguments) const
    {
        // A named local lives until run has returned; an unnamed temporary would be destroyed
        // before the program started.
        const GnupgHomeInUse inUse(home.path());
        return run(arguments);
    }

    static constexpr const char* UserId = "Sum Signer <sums@example.org>";
    GnupgHome m_signer;
    GnupgHome m_stranger;
    std::string m_fingerprint;
    std::string m_list;
};

TEST_F(CliSignedLists, EachOutcomeIsSaidAndABadSignatureFailsTheCheck)
{
    const std::string list = write("SHA256SUMS", m_list);
    // The signature covers the bytes the list has now. SHA256SUMS is rewritten further down while
    // this .asc stays, which makes the signature bad.
    ASSERT_TRUE(m_signer.signDetached(list, list + ".asc", true));
    const std::string verdicts = "nine.txt: OK\nabc.txt: OK\n";

    const Outcome good = checkWith(m_signer, {"-c", "SHA256SUMS"});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, verdicts);
    EXPECT_EQ(good.err,
        "talvexsum: SHA256SUMS: good signature in SHA256SUMS.asc from \"" + std::string(UserId) +
            "\", key fingerprint " + m_fingerprint + "\n");

    const Outcome unknown = checkWith(m_stranger, {"-c", "SHA256SUMS"});
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.out, verdicts);
    const std::string start = "talvexsum: SHA256SUMS: signature in SHA256SUMS.asc not checked: "
                              "no public key ";
    ASSERT_TRUE(unknown.err.starts_with(start)) << unknown.err;
    const std::string keyId =
        unknown.err.substr(start.size(), unknown.err.find(' ', start.size()) - start.size());
    // The ID is cut out between the fixed start and the next space. Sixteen digits is the long
    // form, so an eight-digit short ID fails here.
    EXPECT_GE(keyId.size(), 16U);
    EXPECT_TRUE(m_fingerprint.ends_with(keyId)) << keyId;
    EXPECT_EQ(unknown.err, start + keyId + " in the keyring\n");

    // A byte changed: the lines are still checked and printed, but the check fails.
    std::string changed = m_list;
    // Only the name changes, seven characters for seven; the digest stays that of "abc", which
    // abd.txt is given.
    changed.replace(changed.find("abc.txt"), 7, "abd.txt");
    write("abd.txt", "abc");
    write("SHA256SUMS", changed);
    const Outcome bad = checkWith(m_signer, {"-c", "SHA256SUMS"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "nine.txt: OK\nabd.txt: OK\n");
    EXPECT_TRUE(bad.err.starts_with("talvexsum: SHA256SUMS: BAD signature in SHA256SUMS.asc: "))
        << bad.err;
    EXPECT_TRUE(bad.err.ends_with(
        "talvexsum: WARNING: the list's signature is BAD, so its lines prove nothing\n"))
        << bad.err;
    // --status says nothing, and the status still tells.
    const Outcome quiet = checkWith(m_signer, {"-c", "--status", "SHA256SUMS"});
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "");

    // With no signature beside it, nothing more is said than before.
    std::filesystem::remove(list + ".asc");
    // The list is still the changed one: the bytes that failed beside the signature pass without
    // it.
    const Outcome unsigned_ = checkWith(m_signer, {"-c", "SHA256SUMS"});
    EXPECT_EQ(unsigned_.status, 0);
    EXPECT_EQ(unsigned_.err, "");
}

TEST_F(CliSignedLists, AClearsignedListIsCheckedByItsSignedLinesOnly)
{
    const std::string plain = write("plain", "SHA256 (nine.txt) = " + NineSha256 + "\n");
    ASSERT_TRUE(m_signer.clearsign(plain, path("CHECKSUM")));
    // A line after the signature is none of the signed list's: it is not read.
    const std::string wrapped = testing::readAll(path("CHECKSUM")) + AbcSha256 + "  abc.txt\n";
    write("CHECKSUM", wrapped);

    const Outcome good = checkWith(m_signer, {"-c", "CHECKSUM"});
    EXPECT_EQ(good.status, 0);
    // abc.txt exists and has the appended digest, so reading that line would add "abc.txt: OK"
    // here.
    EXPECT_EQ(good.out, "nine.txt: OK\n");
    EXPECT_EQ(good.err,
        "talvexsum: CHECKSUM: good signature from \"" + std::string(UserId) +
            "\", key fingerprint " + m_fingerprint + "\n");

    std::string changed = wrapped;
    // The first nine.txt stands inside the signed text, so this edit breaks the signature and not
    // the unsigned line at the end.
    changed.replace(changed.find("nine.txt"), 8, "nina.txt");
    write("nina.txt", Nine);
    write("CHECKSUM", changed);
    const Outcome bad = checkWith(m_signer, {"-c", "CHECKSUM"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "nina.txt: OK\n");
    EXPECT_TRUE(bad.err.starts_with("talvexsum: CHECKSUM: BAD signature: ")) << bad.err;
}

} // namespace
} // namespace talvex
