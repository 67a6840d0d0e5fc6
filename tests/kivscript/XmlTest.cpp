/*
 * Checks splitting markup into markers, collecting values by tag, searching for an end tag and
 * writing a record out as markup. ReadNext hands out one marker at a time together with its text,
 * until it reports the end. Records are written over a text of fixed size, so that both the exact
 * output and a lack of room can be seen.
 */
#include "kits/kivdata/Archive_Record.h"
#include "kivscript/CKivScript_XML.h"
#include "tests/kivscript/Reading.h"

using CKiv::STRING;
using CKivData::Archive_Record;
using CKivScript::Script_XML;

namespace {

struct Xml : Reading<Script_XML> {
    using Reading::Reading;
    using Script_XML::m_u_lineCount;
};

TEST(Xml, ReadsMarkers) {
    const std::pair<char const*, char const*> cases[] = {
        {"<item id=\"7\">Sword</item>", "S:item|A:id=\"7\"|V:Sword|E:/item|"},
        {"<a/><b k=\"x y\" />", "S:a|E:/a|S:b|A:k=\"x|A:y\"|E:/b|"},
        {"<a>one &amp;\n  two</a>", "S:a|V:one &amp;|V:two|E:/a|"},
        {"<a>/usr", "S:a|E:/a|V:usr|"},
        {"<>x<", "S:|V:x|"},
    };
    for (const auto& [input, expected] : cases) {
        Xml xml(input);
        std::string markers;
        STRING text;
        // Marks 0 to 3 pick the letters for start tag, attribute, value and end tag.
        for (int mark = 0; (mark = xml.ReadNext(text)) != Script_XML::EKIVScript_XMLMark_EOF;)
            markers += "SAVE"[mark] + (":" + str(text)) + "|";
        EXPECT_EQ(markers, expected);
    }
}

TEST(Xml, PairsEachValueWithTheLastStartTag) {
    CKiv::StringMap2d map;
    // After </b> the last start tag is still b, so x goes to b and not to a. Repeated names stay
    // separate entries.
    EXPECT_TRUE(Xml("<a>0<b k=v>1</b>x</a>").ReadTagPairs(map));
    Texts pairs;
    for (unsigned index = 0; index < map.m_indexArray.GetCount(); ++index)
        pairs.push_back(*map.m_indexArray[index] + "=" + *map.m_dataArray[index]);
    EXPECT_EQ(pairs, (Texts{"a=0", "b=1", "b=x"}));
}

TEST(Xml, DumpsEveryMarker) {
    // At the end the text still holds the last marker, /a.
    EXPECT_EQ(printed([] { Xml("<a k>5%s</a>").DumpXML(); }), "Marker: START-TAG. \"a\"\n"
                                                              "Marker: ATTRIB. \"k\"\n"
                                                              "Marker: VALUE. \"5%s\"\n"
                                                              "Marker: END-TAG. \"/a\"\n"
                                                              "Marker: EOF. \"/a\"\n");
}

TEST(Xml, ReadsUpToAnEndTag) {
    Xml xml("<ab><a>1</a></ab>after");
    STRING text;
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(xml.ReadToTagEnd("ab"));
        // </a> does not end the search for ab, and reading stops before the closing bracket.
        EXPECT_EQ(str(xml.Remainder()), ">after");
        xml.Rewind();
    }
    EXPECT_EQ(xml.ReadNext(text), Script_XML::EKIVScript_XMLMark_TAG_START);
    EXPECT_FALSE(xml.ReadToTagEnd("c"));
}

TEST(Xml, WritesARecordAsCountedLines) {
    Archive_Record record("item", "7");
    record.AddField("name", "50%s <b>");
    record.AddField("none", "");
    // The %s and <b> of the value are written unchanged, and an empty field keeps its tags.
    const std::string expected = "<item id=\"7\">\n<name>50%s <b></name>\n<none></none>\n</item>\n";
    Xml xml(std::string(expected.size(), '.'));
    EXPECT_TRUE(xml.WriteARecord(record));
    EXPECT_EQ(xml.bytes(), expected);
    EXPECT_EQ(xml.m_u_lineCount, 4u);
}

TEST(Xml, AnIncompleteRecordIsAFailure) {
    const std::string room(16, '.');
    Xml xml(room);
    EXPECT_FALSE(xml.WriteARecord(Archive_Record("r", "")));
    EXPECT_EQ(xml.bytes(), room);

    Archive_Record record("r", "1");
    record.AddField("field", "too long for the room");
    // The opening line takes 11 of the 16 bytes and the field does not fit, so nothing of it is
    // written. The closing line still fills the last 5, yet the call reports failure.
    EXPECT_FALSE(xml.WriteARecord(record));
    EXPECT_EQ(xml.bytes(), "<r id=\"1\">\n</r>\n");
}

} // namespace
