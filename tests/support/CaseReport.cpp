#include "tests/support/CaseReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace Testing {

namespace {

// tinyxml2 turns a carriage return in text into a line feed, as XML's rule for line ends asks. gtest writes
// one raw only in CDATA, and never writes this control character, which it drops from its reports: so the
// report of a case's process is read with this in the place of each carriage return, which its text gives
// back.
constexpr char kCarriageReturnStandIn = '\x01';

// A duration in seconds as gtest writes it: "0.007", "1.5", "0".
std::string Seconds(long long milliseconds)
{
    std::ostringstream text;
    text << static_cast<double>(milliseconds) * 1e-3;
    return text.str();
}

long long MillisecondsIn(const char* seconds)
{
    return seconds == nullptr ? 0 : std::llround(std::strtod(seconds, nullptr) * 1000);
}

// The local time as gtest writes it: "2026-12-29T23:25:47.123".
std::string Timestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const long long milliseconds = duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const auto seconds = static_cast<time_t>(milliseconds / 1000);
    tm local{};
    char text[48] = "";
    if (localtime_r(&seconds, &local) != nullptr) {
        const size_t length = std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &local);
        std::snprintf(text + length, sizeof(text) - length, ".%03lld", milliseconds % 1000);
    }
    return text;
}

// The same time in the report's JSON form, which gtest gives to the second: "2026-12-29T23:25:47Z".
std::string JsonTimestamp(const char* timestamp)
{
    const std::string text = timestamp == nullptr ? "" : timestamp;
    return text.size() < 19 ? text : text.substr(0, 19) + "Z";
}

const char* Text(const char* attribute)
{
    return attribute == nullptr ? "" : attribute;
}

const XMLElement* Named(const XMLElement* parent, const char* element, const std::string& name)
{
    for (auto* child = parent == nullptr ? nullptr : parent->FirstChildElement(element); child != nullptr;
         child = child->NextSiblingElement(element)) {
        if (name == Text(child->Attribute("name"))) {
            return child;
        }
    }
    return nullptr;
}

// The case's record in the report that its process wrote, if that holds one.
const XMLElement* OwnRecord(XMLDocument& written, const Case& testCase, const fs::path& ownReport)
{
    std::ifstream file(ownReport, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(file), {});
    std::replace(text.begin(), text.end(), '\r', kCarriageReturnStandIn);
    if (!file.is_open() || written.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        return nullptr;
    }
    return Named(Named(written.FirstChildElement("testsuites"), "testsuite", testCase.suite), "testcase",
                 testCase.name);
}

void AddPart(XMLDocument& document, XMLElement* record, const char* kind, const std::string& message)
{
    XMLElement* part = document.NewElement(kind);
    part->SetAttribute("message", message.c_str());
    if (std::string_view(kind) == "failure") {
        part->SetAttribute("type", "");
    }
    tinyxml2::XMLText* text = document.NewText(message.c_str());
    text->SetCData(true);
    part->InsertEndChild(text);
    record->InsertFirstChild(part);
}

// The record that gtest would have written of a case whose process wrote none.
XMLElement* NewRecord(XMLDocument& document, const Case& testCase, const CaseEnd& end)
{
    const bool skipped = end.kind == CaseEnd::Kind::Skipped;
    const bool runs = end.kind != CaseEnd::Kind::NotRun;
    XMLElement* record = document.NewElement("testcase");
    record->SetAttribute("name", testCase.name.c_str());
    if (!testCase.valueParam.empty()) {
        record->SetAttribute("value_param", testCase.valueParam.c_str());
    }
    if (!testCase.typeParam.empty()) {
        record->SetAttribute("type_param", testCase.typeParam.c_str());
    }
    record->SetAttribute("file", testCase.file.c_str());
    record->SetAttribute("line", testCase.line);
    record->SetAttribute("status", runs ? "run" : "notrun");
    record->SetAttribute("result", !runs ? "suppressed" : skipped ? "skipped" : "completed");
    record->SetAttribute("time", Seconds(end.milliseconds).c_str());
    record->SetAttribute("timestamp", Timestamp(end.start).c_str());
    record->SetAttribute("classname", testCase.suite.c_str());
    if (skipped) {
        AddPart(document, record, "skipped", testCase.file + ":" + std::to_string(testCase.line) + "\n");
    }
    return record;
}

// gtest's escaping of a JSON string.
std::string Json(std::string_view text)
{
    std::string escaped = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\':
        case '"':
        case '/':
            escaped += '\\';
            escaped += c;
            break;
        case '\b': escaped += "\\b"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\f': escaped += "\\f"; break;
        case '\r': escaped += "\\r"; break;
        default:
            // gtest compares a signed char, and so escapes each byte beyond ASCII too where char is signed.
            // Doing so everywhere keeps the report valid JSON.
            if (const auto byte = static_cast<unsigned char>(c); byte < ' ' || byte >= 0x80) {
                char code[8];
                std::snprintf(code, sizeof(code), "\\u00%02X", static_cast<unsigned>(byte));
                escaped += code;
            } else {
                escaped += c;
            }
        }
    }
    return escaped + "\"";
}

std::string Upper(const char* text)
{
    std::string upper = Text(text);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

// The whole text of an element, whose CDATA gtest may have cut in pieces.
std::string WholeText(const XMLElement& element)
{
    std::string text;
    for (auto* node = element.FirstChild(); node != nullptr; node = node->NextSibling()) {
        if (node->ToText() != nullptr) {
            text += node->Value();
        }
    }
    std::replace(text.begin(), text.end(), kCarriageReturnStandIn, '\r');
    return text;
}

// gtest's escaping of XML: an attribute also keeps its tabs and line breaks, which a reader would otherwise
// turn into spaces.
std::string Xml(std::string_view text, bool attribute)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '\'': escaped += attribute ? "&apos;" : "'"; break;
        case '"': escaped += attribute ? "&quot;" : "\""; break;
        case '\t':
        case '\n':
        case '\r':
            if (attribute) {
                char code[8];
                std::snprintf(code, sizeof(code), "&#x%02X;", static_cast<unsigned>(c));
                escaped += code;
            } else {
                escaped += c;
            }
            break;
        default: escaped += c;
        }
    }
    return escaped;
}

// A CDATA section of the text, which may not hold its own end.
std::string CData(std::string_view text)
{
    std::string section = "<![CDATA[";
    for (size_t end; (end = text.find("]]>")) != std::string_view::npos; text.remove_prefix(end + 3)) {
        section.append(text.substr(0, end)).append("]]>]]&gt;<![CDATA[");
    }
    return section.append(text).append("]]>");
}

// An element in gtest's layout: two spaces a level, and the text of a failure as CDATA.
void WriteXml(std::ostream& out, const XMLElement& element, int depth)
{
    out << std::string(2 * depth, ' ') << '<' << element.Name();
    for (auto* attribute = element.FirstAttribute(); attribute != nullptr; attribute = attribute->Next()) {
        out << ' ' << attribute->Name() << "=\"" << Xml(attribute->Value(), true) << '"';
    }
    if (element.FirstChildElement() != nullptr) {
        out << ">\n";
        for (auto* child = element.FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            WriteXml(out, *child, depth + 1);
        }
        out << std::string(2 * depth, ' ') << "</" << element.Name() << ">\n";
    } else if (element.FirstChild() != nullptr) {
        out << '>' << CData(WholeText(element)) << "</" << element.Name() << ">\n";
    } else {
        out << " />\n";
    }
}

class JsonReport {
public:
    std::string Of(const XMLElement& root)
    {
        m_text << "{\n";
        Counts(2, root);
        Times(2, root);
        Key(2, "name") << Json(Text(root.Attribute("name"))) << ",\n";
        Key(2, "testsuites") << "[\n";
        List(root, "testsuite", [this](const XMLElement& suite) { Suite(suite); });
        m_text << "\n  ]\n}\n";
        return m_text.str();
    }

private:
    std::ostream& Key(size_t indent, const char* name)
    {
        return m_text << std::string(indent, ' ') << '"' << name << "\": ";
    }

    // How many cases the element holds, and how they fared.
    void Counts(size_t indent, const XMLElement& element)
    {
        for (const char* name : {"tests", "failures", "disabled", "errors"}) {
            Key(indent, name) << element.IntAttribute(name) << ",\n";
        }
    }

    void Times(size_t indent, const XMLElement& element)
    {
        Key(indent, "timestamp") << Json(JsonTimestamp(element.Attribute("timestamp"))) << ",\n";
        Key(indent, "time") << Json(Text(element.Attribute("time")) + std::string("s")) << ",\n";
    }

    template <typename Each>
    void List(const XMLElement& parent, const char* element, Each each)
    {
        for (auto* child = parent.FirstChildElement(element); child != nullptr;
             child = child->NextSiblingElement(element)) {
            if (child != parent.FirstChildElement(element)) {
                m_text << ",\n";
            }
            each(*child);
        }
    }

    void Suite(const XMLElement& suite)
    {
        m_text << "    {\n";
        Key(6, "name") << Json(Text(suite.Attribute("name"))) << ",\n";
        Counts(6, suite);
        Times(6, suite);
        Key(6, "testsuite") << "[\n";
        List(suite, "testcase", [this](const XMLElement& record) { Record(record); });
        m_text << "\n      ]\n    }";
    }

    void Record(const XMLElement& record)
    {
        m_text << "        {\n";
        for (const char* name : {"name", "value_param", "type_param", "file"}) {
            if (record.Attribute(name) != nullptr) {
                Key(10, name) << Json(record.Attribute(name)) << ",\n";
            }
        }
        Key(10, "line") << record.IntAttribute("line") << ",\n";
        Key(10, "status") << Json(Upper(record.Attribute("status"))) << ",\n";
        Key(10, "result") << Json(Upper(record.Attribute("result"))) << ",\n";
        Times(10, record);
        Key(10, "classname") << Json(Text(record.Attribute("classname")));
        if (auto* properties = record.FirstChildElement("properties"); properties != nullptr) {
            for (auto* property = properties->FirstChildElement("property"); property != nullptr;
                 property = property->NextSiblingElement("property")) {
                m_text << ",\n";
                Key(10, Text(property->Attribute("name"))) << Json(Text(property->Attribute("value")));
            }
        }
        if (record.FirstChildElement("failure") != nullptr) {
            m_text << ",\n";
            Key(10, "failures") << "[\n";
            List(record, "failure", [this](const XMLElement& failure) {
                m_text << std::string(12, ' ') << "{\n";
                Key(14, "failure") << Json(WholeText(failure)) << ",\n";
                Key(14, "type") << "\"\"\n";
                m_text << std::string(12, ' ') << "}";
            });
            m_text << "\n" << std::string(10, ' ') << "]";
        }
        m_text << "\n        }";
    }

    std::ostringstream m_text;
};

}  // namespace

std::optional<ReportTarget> ReportTargetOf(const std::string& outputFlag, const std::string& program)
{
    const size_t colon = outputFlag.find(':');
    const std::string format = outputFlag.substr(0, colon);
    if (format.empty()) {
        return std::nullopt;
    }
    // gtest has warned of any other format, which it ignores.
    if (format != "xml" && format != "json") {
        return std::nullopt;
    }
    const std::string here = fs::current_path().string();
    if (colon == std::string::npos) {
        return ReportTarget{fs::path(here) / ("test_detail." + format), format};
    }
    std::string path = outputFlag.substr(colon + 1);
    if (!path.starts_with('/')) {
        path = here + "/" + path;
    }
    if (!path.ends_with('/')) {
        return ReportTarget{path, format};
    }
    // A folder: the file is named for the program, and a number keeps it from replacing an earlier report.
    const std::string base = fs::path(program).filename().string();
    for (int number = 0;; ++number) {
        fs::path file = path + base + (number == 0 ? "" : "_" + std::to_string(number)) + "." + format;
        if (std::error_code ignored; !fs::exists(file, ignored)) {
            return ReportTarget{file, format};
        }
    }
}

CaseReport::CaseReport(std::chrono::system_clock::time_point programStart) : m_programStart(programStart) {}

std::optional<std::string> SkipOf(const Case& testCase, const fs::path& ownReport)
{
    XMLDocument written;
    const XMLElement* own = OwnRecord(written, testCase, ownReport);
    if (own == nullptr || std::string_view(Text(own->Attribute("result"))) != "skipped") {
        return std::nullopt;
    }
    // The report has "file:line\nwhy" of each skip.
    std::string printed;
    for (auto* skip = own->FirstChildElement("skipped"); skip != nullptr;
         skip = skip->NextSiblingElement("skipped")) {
        const std::string text = WholeText(*skip);
        const size_t lineEnd = std::min(text.find('\n'), text.size());
        printed +=
            text.substr(0, lineEnd) + ": Skipped\n" + text.substr(std::min(lineEnd + 1, text.size())) + "\n";
    }
    return printed;
}

void CaseReport::Add(const Case& testCase, const fs::path& ownReport, const CaseEnd& end)
{
    XMLDocument written;
    const bool ran = end.kind == CaseEnd::Kind::Passed || end.kind == CaseEnd::Kind::Failed;
    const XMLElement* own = ran ? OwnRecord(written, testCase, ownReport) : nullptr;
    XMLElement* record =
        own != nullptr ? own->DeepClone(&m_records)->ToElement() : NewRecord(m_records, testCase, end);
    if (end.kind == CaseEnd::Kind::Failed && record->FirstChildElement("failure") == nullptr) {
        AddPart(m_records, record, "failure", end.how);
    }
    if (m_suites.empty() || m_suites.back().name != testCase.suite) {
        m_suites.push_back({testCase.suite, {}});
    }
    m_suites.back().records.push_back(record);
    m_suites.back().disabled += testCase.disabled ? 1 : 0;
}

bool CaseReport::Write(const ReportTarget& target, long long milliseconds) const
{
    XMLDocument report;
    XMLElement* root = report.NewElement("testsuites");
    report.InsertEndChild(root);
    int tests = 0;
    int failures = 0;
    int disabled = 0;
    for (const auto& suite : m_suites) {
        XMLElement* element = report.NewElement("testsuite");
        int suiteFailures = 0;
        int skipped = 0;
        long long suiteMilliseconds = 0;
        for (const XMLElement* record : suite.records) {
            suiteFailures += record->FirstChildElement("failure") != nullptr ? 1 : 0;
            skipped += std::string_view(Text(record->Attribute("result"))) == "skipped" ? 1 : 0;
            suiteMilliseconds += MillisecondsIn(record->Attribute("time"));
        }
        element->SetAttribute("name", suite.name.c_str());
        element->SetAttribute("tests", static_cast<int>(suite.records.size()));
        element->SetAttribute("failures", suiteFailures);
        element->SetAttribute("disabled", suite.disabled);
        element->SetAttribute("skipped", skipped);
        element->SetAttribute("errors", 0);
        element->SetAttribute("time", Seconds(suiteMilliseconds).c_str());
        // The suite starts with its first case that runs: one that does not run has no time of its own.
        const auto first =
            std::find_if(suite.records.begin(), suite.records.end(), [](const XMLElement* record) {
                return std::string_view(Text(record->Attribute("status"))) == "run";
            });
        element->SetAttribute(
            "timestamp",
            Text((first != suite.records.end() ? *first : suite.records.front())->Attribute("timestamp")));
        for (const XMLElement* record : suite.records) {
            element->InsertEndChild(record->DeepClone(&report));
        }
        root->InsertEndChild(element);
        tests += static_cast<int>(suite.records.size());
        failures += suiteFailures;
        disabled += suite.disabled;
    }
    root->SetAttribute("tests", tests);
    root->SetAttribute("failures", failures);
    root->SetAttribute("disabled", disabled);
    root->SetAttribute("errors", 0);
    root->SetAttribute("time", Seconds(milliseconds).c_str());
    root->SetAttribute("timestamp", Timestamp(m_programStart).c_str());
    root->SetAttribute("name", "AllTests");

    std::string text;
    if (target.format == "json") {
        text = JsonReport().Of(*root);
    } else {
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        WriteXml(xml, *root, 0);
        text = xml.str();
    }
    std::error_code ignored;
    fs::create_directories(target.path.parent_path(), ignored);
    std::ofstream file(target.path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return !file.fail();
}

}  // namespace Testing
