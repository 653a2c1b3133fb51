#include "engine/lists/link_tag_split.h"

#include "engine/lists/ed2k_link_line.h"
#include "engine/lists/sum_format.h"

namespace talvex {

namespace {

constexpr std::size_t NoPosition = std::string_view::npos;
constexpr std::string_view LinkPrefix = "ed2k://|file|";
constexpr std::string_view AnchorPrefix = "<a href=\"";
constexpr std::string_view AnchorEnd = "</a>";

struct Entity {
    std::string_view name;
    char c;
};
constexpr Entity Entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int hexDigitValue(char c)
{
    if (c <= '9') {
        return c - '0';
    }
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

bool isDecimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == NoPosition;
}

// The entity an ampersand at `at` starts, or none.
const Entity* entityAt(std::string_view text, std::size_t at)
{
    for (const Entity& entity : Entities) {
        if (text.substr(at).starts_with(entity.name)) {
            return &entity;
        }
    }
    return nullptr;
}

// The bars of a link's fields, met from the right, the first one being the link's last bar.
// For the bar met last (the head) it knows whether the fields after it are those a link has
// there: a decimal size, 32 hexadecimal digits, then no empty part. Each field is looked at
// once, when the bar before it is met.
class FieldChain {
public:
    FieldChain() = default;
    FieldChain(std::string_view text, std::size_t lastBar)
        : m_text(text), m_last(lastBar), m_head(lastBar)
    {
    }

    // A bar left of the head; any other is no bar of this chain.
    void meet(std::size_t bar)
    {
        if (m_head == NoPosition || bar >= m_head) {
            return;
        }
        m_headTail = m_head != m_last && isDecimal(field(bar, m_head)) &&
            isHashField(field(m_head, m_next)) && m_nextRestFilled;
        m_nextRestFilled = m_headRestFilled;
        m_headRestFilled = m_head - bar > 1 && m_headRestFilled;
        m_next = m_head;
        m_head = bar;
    }

    // Whether a link whose name starts at `nameStart` ends its name at a bar of this chain, with
    // the fields a link needs after it.
    [[nodiscard]] bool closesNameAt(std::size_t nameStart) const
    {
        return m_head != NoPosition && m_head > nameStart && m_head != m_last && m_headTail;
    }
    [[nodiscard]] std::size_t head() const { return m_head; }

private:
    [[nodiscard]] std::string_view field(std::size_t bar, std::size_t nextBar) const
    {
        return m_text.substr(bar + 1, nextBar - bar - 1);
    }
    static bool isHashField(std::string_view text) { return text.size() == 32 && isHexText(text); }

    std::string_view m_text;
    std::size_t m_last = NoPosition; // the link's last bar; none: no link ends here
    std::size_t m_head = NoPosition;
    std::size_t m_next = NoPosition; // the bar after the head
    bool m_headTail = false; // size, hash and filled parts follow the head
    bool m_headRestFilled = true; // no empty part from the head to the last bar
    bool m_nextRestFilled = true; // the same from the bar after the head
};

// One walk from the end of the text to its start. The candidates are met from the right, and
// each one's link starts left of the one before: the walk goes on to where the next one's
// name starts, and then knows everything that link's fields and anchor depend on.
class LinkWalk {
public:
    LinkWalk(std::string_view text, bool anchor) : m_text(text), m_anchor(anchor)
    {
        if (anchor) {
            if (!text.ends_with(AnchorEnd)) {
                return;
            }
            m_anchorEnd = text.size() - AnchorEnd.size();
            m_scan = m_anchorEnd;
        } else {
            // The last bar, before an optional closing slash.
            std::size_t end = text.size();
            if (end > 0 && text[end - 1] == '/') {
                --end;
            }
            if (end == 0 || text[end - 1] != '|') {
                return;
            }
            m_chain = FieldChain(text, end - 1);
            m_scan = end - 1;
        }
        m_possible = true;
    }

    // Whether a link or anchor from `start` to the end of the text is whole.
    bool wholeFrom(std::size_t start)
    {
        if (!m_possible) {
            return false;
        }
        const std::string_view prefix = m_anchor ? AnchorPrefix : std::string_view();
        if (!startsWithAt(start, prefix) || !startsWithAt(start + prefix.size(), LinkPrefix)) {
            return false;
        }
        const std::size_t nameStart = start + prefix.size() + LinkPrefix.size();
        if (nameStart > m_scan) {
            return false; // what is left of the text is too short for the fields
        }
        walkTo(nameStart);
        if (!m_chain.closesNameAt(nameStart)) {
            return false;
        }
        const std::string_view rawName = m_text.substr(nameStart, m_chain.head() - nameStart);
        if (!m_anchor) {
            return decodedLinkName(rawName).find('\0') == std::string::npos;
        }
        // The first quote and bracket after the name ends the attribute, which then holds
        // no ampersand that starts no entity; nor does the anchor's text, which must read as
        // the link's name.
        if (m_close == NoPosition || (m_leftmostStray != NoPosition && m_leftmostStray < m_close) ||
            m_closeAnchorStray) {
            return false;
        }
        const std::optional<std::string> unescaped = unescapeHtml(rawName);
        if (!unescaped) {
            return false;
        }
        const std::string name = decodedLinkName(*unescaped);
        return name.size() == m_closeAnchorLength && name.find('\0') == std::string::npos &&
            anchorReads(m_close + 2, name);
    }

private:
    [[nodiscard]] bool startsWithAt(std::size_t at, std::string_view prefix) const
    {
        return at <= m_text.size() && m_text.substr(at).starts_with(prefix);
    }

    // Meets every position from the last one met down to `position`.
    void walkTo(std::size_t position)
    {
        while (m_scan > position) {
            const std::size_t at = --m_scan;
            const char c = m_text[at];
            if (c == '|') {
                m_chain.meet(at);
            }
            if (!m_anchor) {
                continue;
            }
            if (c == '"' && at + 1 < m_anchorEnd && m_text[at + 1] == '>') {
                // A new first quote and bracket for the names left of it: its anchor text runs
                // from after the bracket to "</a>", its link's last bar is just before it.
                m_close = at;
                m_closeAnchorLength = m_anchorLength - 1;
                m_closeAnchorStray = m_anchorStray;
                std::size_t lastBar = NoPosition;
                if (at >= 1 && m_text[at - 1] == '|') {
                    lastBar = at - 1;
                } else if (at >= 2 && m_text[at - 1] == '/' && m_text[at - 2] == '|') {
                    lastBar = at - 2;
                }
                m_chain = FieldChain(m_text, lastBar);
            }
            // The length of the text from here to "</a>" once its entities are undone: the rest
            // of an entity was counted already, and the entity reads as one character.
            ++m_anchorLength;
            if (c == '&') {
                if (const Entity* entity = entityAt(m_text, at)) {
                    m_anchorLength -= entity->name.size() - 1;
                } else {
                    m_leftmostStray = at;
                    m_anchorStray = true;
                }
            }
        }
    }

    // Whether the anchor text from `from` to "</a>" reads as `name`; its length is known equal.
    [[nodiscard]] bool anchorReads(std::size_t from, const std::string& name) const
    {
        std::size_t at = from;
        for (const char expected : name) {
            if (at >= m_anchorEnd) {
                return false;
            }
            char c = m_text[at];
            std::size_t width = 1;
            if (c == '&') {
                const Entity* entity = entityAt(m_text, at);
                if (entity == nullptr) {
                    return false;
                }
                c = entity->c;
                width = entity->name.size();
            }
            if (c != expected) {
                return false;
            }
            at += width;
        }
        return at == m_anchorEnd;
    }

    std::string_view m_text;
    bool m_anchor;
    bool m_possible = false; // the text ends as a link or an anchor must
    std::size_t m_scan = 0; // every position from here on has been met
    FieldChain m_chain;
    // The anchor form only.
    std::size_t m_anchorEnd = 0; // where "</a>" starts
    std::size_t m_anchorLength = 0; // the length of the text from m_scan to "</a>", unescaped
    bool m_anchorStray = false; // an ampersand starting no entity in that text
    std::size_t m_leftmostStray = NoPosition;
    std::size_t m_close = NoPosition; // the leftmost quote and bracket met
    std::size_t m_closeAnchorLength = 0; // its anchor text's length, unescaped
    bool m_closeAnchorStray = false;
};

} // namespace

std::optional<std::string> unescapeHtml(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        const Entity* entity = entityAt(text, i);
        if (entity == nullptr) {
            return std::nullopt;
        }
        out += entity->c;
        i += entity->name.size();
    }
    return out;
}

std::string decodedLinkName(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size() && isHexText(name.substr(i + 1, 2))) {
            out += static_cast<char>(hexDigitValue(name[i + 1]) * 16 + hexDigitValue(name[i + 2]));
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::optional<LinkTagSplit> splitLinkTag(std::string_view body, bool anchor)
{
    std::size_t end = body.size();
    while (end > 0 && isBlank(body[end - 1])) {
        --end;
    }
    const std::string_view text = body.substr(0, end);
    LinkWalk walk(text, anchor);
    for (std::size_t at = text.rfind(')'); at != NoPosition;
         at = at == 0 ? NoPosition : text.rfind(')', at - 1)) {
        std::size_t i = at + 1;
        while (i < end && isBlank(text[i])) {
            ++i;
        }
        if (i == end || text[i] != '=') {
            continue;
        }
        ++i;
        while (i < end && isBlank(text[i])) {
            ++i;
        }
        if (i == end || !walk.wholeFrom(i)) {
            continue;
        }
        // The walk reads as the parsers do; they have the last word.
        const std::string_view value = text.substr(i);
        if ((anchor ? parseEd2kHtml(value) : parseEd2kLink(value)).has_value()) {
            return LinkTagSplit{at, value};
        }
    }
    return std::nullopt;
}

} // namespace talvex
