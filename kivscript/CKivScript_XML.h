#pragma once

#include "kivscript/CKivScript.h"

namespace CKivData {
class Archive_Field;
class Archive_Field_Header;
class Archive_Record;
} // namespace CKivData

namespace CKivScript {

/// Reads a small subset of XML as a sequence of markers, and writes records as lines of tags.
///
/// Nothing is escaped or unescaped, and tags are not checked against each other. An attribute comes as one raw word,
/// cut at the first space even inside quotes; a value comes once for each line it covers. A '/' where a marker would
/// begin closes the last start tag, outside a tag too. The prolog "<?xml ...?>" and comments "<!-- -->" lie outside
/// the subset: each is read as a start tag, "?xml" or "!--", with its words as attributes.
class Script_XML : public Script {
public:
    enum tagEKIVScript_XMLMark {
        EKIVScript_XMLMark_TAG_START,
        EKIVScript_XMLMark_ATTRIBUTE,
        EKIVScript_XMLMark_VALUE,
        EKIVScript_XMLMark_TAG_END,
        EKIVScript_XMLMark_EOF
    };

    Script_XML();
    Script_XML(CKiv::Stream& stream);
    ~Script_XML() override;

    bool Rewind() override;

    /// The next marker and its text. That of an end tag starts with '/'; at the end of the input `text` is left alone.
    tagEKIVScript_XMLMark ReadNext(CKiv::STRING& text);
    /// Adds every value up to the end of the input, under the name of the last start tag before it.
    bool ReadTagPairs(CKiv::StringMap2d& map);
    /// Prints every marker up to the end of the input to standard output.
    bool DumpXML();
    /// Reads on until the last marker read is the end tag of `tag`; false when the input ends first.
    bool ReadToTagEnd(const CKiv::STRING& tag);

    /// False when the record lacks a name or an identifier, and when the stream refused any of its lines.
    bool WriteARecord(const CKivData::Archive_Record& record);
    /// Writes the line "<name>value</name>".
    bool WriteAnXMLTag(const CKiv::STRING& name, const CKiv::STRING& value);

protected:
    /// The name of the last start tag.
    CKiv::STRING m_s_currentTag;
    bool m_b_withinTag = false;
    tagEKIVScript_XMLMark m_last_mark = EKIVScript_XMLMark_EOF;
    CKiv::STRING m_last_string;

private:
    tagEKIVScript_XMLMark ReadMarker(CKiv::STRING& text);
    tagEKIVScript_XMLMark ReadTagName(CKiv::STRING& text);
    bool WriteAField(const CKivData::Archive_Field& field, CKivData::Archive_Field_Header* header);
};

} // namespace CKivScript
