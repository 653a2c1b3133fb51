// The types added after the first 28, in the real window once every row is shown: a File run, a
// Text run and a keyed run fill their rows with the values the peers give, and HMAC greys out
// the ones without a keyed form. Values of "abc": sha224sum, shasum -a 512256, rhash --bsd
// (SHA3, BLAKE2s, CRC32C, GOST12), b2sum, b3sum and xxhsum. Keyed: R 50.1.113-2016's key and
// message (HMAC_GOSTR3411_2012_256 and _512), and for the same key and message perl's
// Digest::SHA hmac_sha224_hex and Python's hmac over hashlib.sha3_256 and hashlib.blake2b.
#include "gui_fixture.h"

#include <QCheckBox>
#include <QRadioButton>

#include <utility>
#include <vector>

namespace talvex {
namespace {

using test::WindowTest;

const std::vector<std::pair<HashKind, const char*>> AbcValues{
    {HashKind::SHA224, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
    {HashKind::SHA512_256, "53048e2681941ef99b2e29b76b4c7dabe4c2d0c634fc6d46e0e2f13107e7af23"},
    {HashKind::SHA3_224, "e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf"},
    {HashKind::SHA3_256, "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
    {HashKind::SHA3_384,
        "ec01498288516fc926459f58e2c6ad8df9b473cb0fc08c2596da7cf0e49be4b298d88cea927ac7f539f1edf2"
        "28376d25"},
    {HashKind::SHA3_512,
        "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647"
        "e3934057340b4cf408d5a56592f8274eec53f0"},
    {HashKind::BLAKE2b,
        "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de45"
        "33cc9518d38aa8dbf1925ab92386edd4009923"},
    {HashKind::BLAKE2s, "508c5e8c327c14e2e1a72ba34eeb452f37458b209ed63a294d999b4c86675982"},
    {HashKind::BLAKE3, "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85"},
    {HashKind::XXH64, "44bc2cf5ad770999"},
    {HashKind::XXH3_64, "78af5f94892f3950"},
    {HashKind::XXH3_128, "06b05ab6733a618578af5f94892f3950"},
    {HashKind::CRC32C, "364b3fb7"},
    {HashKind::Streebog256, "4e2919cf137ed41ec4fb6270c61826cc4fffb660341e0af3688cd0626d23b481"},
    {HashKind::Streebog512,
        "28156e28317da7c98f4fe2bed6b542d0dab85bb224445fcedaf75d46e26d7eb8d5997f3e0915dd6b7f0aab08d9"
        "c8beb0d8c64bae2ab8b3c8c6bc53b3bf0db728"},
};

class WindowAddedTypes : public WindowTest {
protected:
    // Shows every row, as ticking all of Type Config does, and selects the added types.
    void showAllAndSelectTheAdded()
    {
        rowVisibility().fill(true);
        m_window->LayoutRows();
        m_window->SetAllChecks(false);
        for (const auto& [kind, value] : AbcValues) {
            check(kind)->setChecked(true);
        }
    }

    void expectAbcValues()
    {
        for (const auto& [kind, value] : AbcValues) {
            EXPECT_EQ(entries(kind), QStringList{QString::fromLatin1(value)})
                << HashCatalogue::info(kind).displayName;
        }
    }
};

TEST_F(WindowAddedTypes, FileAndTextRunsFillTheirRows)
{
    open();
    showAllAndSelectTheAdded();
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    hashAndWait();
    expectAbcValues();
    EXPECT_EQ(progress()->maximum(), static_cast<int>(AbcValues.size()));

    // A typed text is hashed as its bytes: the same values, CRC-32C with all eight digits.
    find<QRadioButton>("radioButton2")->setChecked(true);
    for (const auto& [kind, value] : AbcValues) {
        EXPECT_TRUE(check(kind)->isEnabled()) << HashCatalogue::info(kind).displayName;
        EXPECT_TRUE(check(kind)->isChecked()) << HashCatalogue::info(kind).displayName;
    }
    textBox1()->setText(QStringLiteral("abc"));
    hashAndWait();
    expectAbcValues();
}

TEST_F(WindowAddedTypes, KeyedRunGreysOutTheUnkeyedAndComputesTheOthers)
{
    open();
    showAllAndSelectTheAdded();
    find<QCheckBox>("HMACCheck")->setChecked(true);
    for (const HashKind kind : {HashKind::BLAKE3, HashKind::XXH64, HashKind::XXH3_64,
             HashKind::XXH3_128, HashKind::CRC32C}) {
        EXPECT_FALSE(check(kind)->isEnabled()) << HashCatalogue::info(kind).displayName;
        EXPECT_FALSE(check(kind)->isChecked()) << HashCatalogue::info(kind).displayName;
    }
    menuItem("HmacFileItem")->trigger();
    textBox1()->setText(file(
        QStringLiteral("message.bin"), QByteArray::fromHex("0126bdb87800af214341456563780100")));
    hmacBox()->setText(file(QStringLiteral("key.hex"),
        "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f\n"));
    hashAndWait();
    const std::vector<std::pair<HashKind, const char*>> keyed{
        {HashKind::Streebog256, "a1aa5f7de402d7b3d323f2991c8d4534013137010a83754fd0af6d7cd4922ed9"},
        {HashKind::Streebog512,
            "a59bab22ecae19c65fbde6e5f4e9f5d8549d31f037f9df9b905500e171923a773d5f1530f2ed7e964cb2ee"
            "dc29e9ad2f3afe93b2814f79f5000ffc0366c251e6"},
        {HashKind::SHA224, "ceca2d5fd01e8ab7bc057f5d0f8bd3d466b04a25cfd86c020889fe2c"},
        {HashKind::SHA3_256, "20c782c2c921d1551d5566f1c44a9c6f7da83a29f82435f5046289ba9a9cd8ec"},
        {HashKind::BLAKE2b,
            "3f385045296e0f9a8ae1a47011538b178104ca202e7fb4257ee9ab48cc848c1b5f2e766c3604fb0304181a"
            "562a6f088670dbc7ac828af0c468bafb3f1fc6cb25"},
    };
    for (const auto& [kind, value] : keyed) {
        EXPECT_EQ(entries(kind), QStringList{QString::fromLatin1(value)})
            << HashCatalogue::info(kind).displayName;
    }
    // The ten added types with a keyed form, and none of the others.
    EXPECT_EQ(progress()->maximum(), 10);
    EXPECT_TRUE(entries(HashKind::BLAKE3).isEmpty());
}

} // namespace
} // namespace talvex
