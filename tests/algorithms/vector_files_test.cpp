// The vector files of tests/data/vectors, one per type: values of independent tools and published
// HMAC vectors, each file saying where its values come from. Every vector goes through the row
// source a run takes from the source table, with the stream driver's checks (whole, in pieces,
// reused after a different message), plain ones in Text mode as well and, for a type that comes
// in several forms, through each form the processor runs. A new type adds a file.
//
// A file holds "Type = <display name>" and then vectors separated by blank lines: "Size = n" (the
// driver's pattern bytes of that size), "In = text" or "InHex = digits" as the message, an
// optional "Key = digits" that makes the vector keyed, and "Out = value". "#" starts a comment.
#include "algorithms/digest_text.h"
#include "algorithms/stream_driver.h"
#include "engine/algorithms/own_digests.h"
#include "engine/algorithms/xxhash_digests.h"
#include "engine/sources/source_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvex {
namespace {

struct Vector {
    std::string input;
    std::optional<std::string> key;
    std::string expected;
    int line = 0;
};

struct VectorFile {
    std::filesystem::path path;
    std::optional<HashKind> kind;
    std::vector<Vector> vectors;
    std::string error; // empty when the file reads
};

std::string fromHex(const std::string& digits)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

VectorFile readVectorFile(const std::filesystem::path& path)
{
    VectorFile file{path, std::nullopt, {}, {}};
    std::ifstream in(path);
    std::string line;
    Vector current;
    bool hasInput = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos) {
            file.error = "line " + std::to_string(number) + " is no field";
            return file;
        }
        const std::string field = line.substr(0, equals);
        const std::string value = line.substr(equals + 3);
        if (field == "Type") {
            file.kind = HashCatalogue::kindFromName(value);
            if (!file.kind || HashCatalogue::info(*file.kind).displayName != value) {
                file.error = "no type is named " + value;
                return file;
            }
        } else if (field == "Size") {
            current.input = test::pattern(std::stoul(value));
            hasInput = true;
        } else if (field == "In") {
            current.input = value;
            hasInput = true;
        } else if (field == "InHex") {
            current.input = fromHex(value);
            hasInput = true;
        } else if (field == "Key") {
            current.key = fromHex(value);
        } else if (field == "Out" && hasInput) {
            current.expected = value;
            current.line = number;
            file.vectors.push_back(current);
            current = Vector{};
            hasInput = false;
        } else {
            file.error = "line " + std::to_string(number) + ": unexpected " + field;
            return file;
        }
    }
    if (!file.kind) {
        file.error = "no Type line";
    }
    return file;
}

std::vector<VectorFile> allVectorFiles()
{
    std::vector<VectorFile> files;
    for (const auto& entry :
        std::filesystem::directory_iterator(std::filesystem::path(TALVEX_TEST_DATA) / "vectors")) {
        if (entry.path().extension() == ".vec") {
            files.push_back(readVectorFile(entry.path()));
        }
    }
    return files;
}

// A fresh row source of the type on each init(), driven as the stream driver drives a stream.
class SourceStream {
public:
    SourceStream(HashKind kind, SourceContext context) : m_kind(kind), m_context(std::move(context))
    {
    }
    void init()
    {
        m_source = makeSource(m_kind, m_context);
        ASSERT_NE(m_source, nullptr);
    }
    void update(const std::uint8_t* data, std::size_t size) { m_source->consume(data, size); }
    void final() { m_source->finish(); }
    [[nodiscard]] std::string text() const { return m_source->value(m_kind).text; }

private:
    HashKind m_kind;
    SourceContext m_context;
    std::unique_ptr<RowSource> m_source;
};

// Each form, other than the one the source table takes, that a type's digest comes in and this
// processor runs, made fresh.
struct Form {
    std::string name;
    std::function<std::unique_ptr<CryptoPP::HashTransformation>()> make;
};

std::vector<Form> formsOf(HashKind kind)
{
    std::vector<Form> forms;
    switch (kind) {
    case HashKind::BLAKE3:
        for (const auto& [form, name] : {std::pair{Blake3Form::Plain, "Plain"},
                 std::pair{Blake3Form::Avx2, "Avx2"}, std::pair{Blake3Form::Avx512, "Avx512"}}) {
            if (blake3FormRuns(form)) {
                forms.push_back({name, [f = form] { return std::make_unique<Blake3Digest>(f); }});
            }
        }
        break;
    case HashKind::CRC32C:
        for (const auto& [form, name] : {std::pair{Crc32cForm::Table, "Table"},
                 std::pair{Crc32cForm::Instruction, "Instruction"}}) {
            if (crc32cFormRuns(form)) {
                forms.push_back({name, [f = form] { return std::make_unique<Crc32cDigest>(f); }});
            }
        }
        break;
    case HashKind::XXH3_64:
    case HashKind::XXH3_128: {
        const XxhVariant variant =
            kind == HashKind::XXH3_64 ? XxhVariant::Xxh3 : XxhVariant::Xxh128;
        for (const auto& [form, name] : {std::pair{XxhForm::Sse2, "Sse2"},
                 std::pair{XxhForm::Avx2, "Avx2"}, std::pair{XxhForm::Avx512, "Avx512"}}) {
            if (xxhFormRuns(form)) {
                forms.push_back({name,
                    [variant, f = form] { return std::make_unique<XxhDigest>(variant, f); }});
            }
        }
        break;
    }
    default: break;
    }
    return forms;
}

TEST(VectorFiles, EveryFileReadsAndNamesItsOwnType)
{
    const std::vector<VectorFile> files = allVectorFiles();
    ASSERT_FALSE(files.empty());
    std::set<HashKind> types;
    for (const VectorFile& file : files) {
        SCOPED_TRACE(file.path.filename().string());
        EXPECT_EQ(file.error, "");
        EXPECT_FALSE(file.vectors.empty());
        if (file.kind) {
            EXPECT_TRUE(types.insert(*file.kind).second) << "a second file of the type";
        }
    }
    // Every type added after the first 28 has its file.
    for (std::size_t i = static_cast<std::size_t>(HashKind::CRC32) + 1; i < HashKindCount; ++i) {
        const HashKind kind = HashCatalogue::kindAt(i);
        EXPECT_EQ(types.count(kind), 1U) << HashCatalogue::info(kind).displayName;
    }
}

TEST(VectorFiles, EveryVectorThroughTheRowSourceWholeAndInPieces)
{
    for (const VectorFile& file : allVectorFiles()) {
        if (!file.error.empty()) {
            ADD_FAILURE() << file.path << ": " << file.error;
            continue;
        }
        for (const Vector& v : file.vectors) {
            SCOPED_TRACE(file.path.filename().string() + ":" + std::to_string(v.line));
            SourceContext context;
            if (v.key) {
                context.keyed = true;
                context.key = *v.key;
            }
            SourceStream stream(*file.kind, context);
            test::expectStreamTextOf(stream, v.input, v.expected);
            if (v.key) {
                continue;
            }
            // A typed text's bytes give the file's value.
            SourceContext text;
            text.mode = InputMode::Text;
            EXPECT_EQ(sourceTextOf(*file.kind, v.input, text), v.expected) << "Text mode";
            const std::string input(v.input);
            for (const Form& form : formsOf(*file.kind)) {
                for (const std::size_t piece :
                    {std::size_t{0}, std::size_t{7}, std::size_t{4096}}) {
                    const auto digest = form.make();
                    EXPECT_EQ(test::hexOfDigestInPieces(*digest, input, piece), v.expected)
                        << form.name << " form, pieces of " << piece;
                }
            }
        }
    }
}

} // namespace
} // namespace talvex
