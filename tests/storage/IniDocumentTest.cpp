/*
 * Tests for TIniDocument, which parses raw bytes into named sections of keys and turns them back
 * into text. Reads match section and key names without regard to case and fall back to a given
 * default. Writes keep the names and places that already exist and add anything new at the end.
 * Serialize ends each line with CR LF and each section with a blank line. The tests also cover
 * byte-for-byte round trips of lines the parser does not interpret, hostile input, byte order
 * marks, and values that must not add lines to the file.
 */
#include "storage/TIniDocument.h"

#include <gtest/gtest.h>

using namespace tallvik;
using namespace std::string_literals;

TEST(IniDocument, NamesIgnoreCaseAndOrderIsKept) {
    // The input mixes CR LF, LF and a bare CR; reading SPM shows that a lone CR also ends a line.
    TIniDocument doc = TIniDocument::Parse("[Settings]\r\nMainID=1\r\n[45298761]\nName=a\rSPM=2");
    EXPECT_EQ(doc.ReadString("settings", "mainid"), "1");
    EXPECT_EQ(doc.ReadString("45298761", "NAME"), "a");
    EXPECT_EQ(doc.ReadString("45298761", "SPM"), "2");
    EXPECT_EQ(doc.ReadString("settings", "Missing", "dflt"), "dflt");
    EXPECT_EQ(doc.ReadString("Nowhere", "MainID", "dflt"), "dflt");
    EXPECT_TRUE(doc.SectionExists("SETTINGS"));
    EXPECT_TRUE(doc.ValueExists("settings", "MAINID"));

    doc.WriteString("SETTINGS", "Passord", "x"); // existing section keeps its name and place
    doc.WriteString("settings", "mainid", "7");  // existing key keeps its name and place
    doc.WriteString("Formstate", "Flags", "0");  // a new section goes to the end
    EXPECT_EQ(doc.ReadSections(), (std::vector<std::string>{"Settings", "45298761", "Formstate"}));
    // The parsed sections had no blank lines, yet Serialize writes CR LF everywhere and a blank
    // line after each section; Passord comes after MainID because a new key is appended to its
    // section.
    EXPECT_EQ(doc.Serialize(), "[Settings]\r\nMainID=7\r\nPassord=x\r\n\r\n"
                               "[45298761]\r\nName=a\r\nSPM=2\r\n\r\n"
                               "[Formstate]\r\nFlags=0\r\n\r\n");
    // Erasing one section leaves the sections around it readable, as the Formstate read shows.
    doc.EraseSection("45298761");
    EXPECT_FALSE(doc.SectionExists("45298761"));
    EXPECT_EQ(doc.ReadString("formstate", "flags"), "0");
}

TEST(IniDocument, IntegersFallBackWhenNotANumber) {
    // The cases are a plain number, letters, an empty value, a leading space, and a number too
    // large for the result.
    TIniDocument doc = TIniDocument::Parse("[s]\nA=1\nB=abc\nC=\nD= 5\nE=99999999999\n");
    EXPECT_EQ(doc.ReadInteger("s", "A", 0), 1);
    EXPECT_EQ(doc.ReadInteger("s", "B", 0), 0);
    EXPECT_EQ(doc.ReadInteger("s", "C", 3), 3);
    // A leading blank is accepted, so " 5" reads as 5.
    EXPECT_EQ(doc.ReadInteger("s", "D", 0), 5);
    // 99999999999 cannot be held, so the default comes back instead of a wrapped value.
    EXPECT_EQ(doc.ReadInteger("s", "E", -1), -1);
    EXPECT_EQ(doc.ReadInteger("s", "Missing", 4), 4);
}

TEST(IniDocument, RoundTripsBytesAndKeepsWhatItDoesNotUnderstand) {
    // The text has bytes above 0x7F, a line without '=', comments, a value holding '=', and a NUL
    // that the s suffix keeps in the string.
    std::string text = "; a comment before any section\r\n"
                       "orphan=1\r\n"
                       "[123]\r\n"
                       "Name=\xC6rlig Kar\r\n"
                       "VehRatio=1,561\xA4"
                       "1,560\xA4\xA4"
                       "0,417\r\n"
                       "line without equals\r\n"
                       "; note\r\n"
                       "Url=http://x/?a=b\r\n"
                       "Nul=a\0b\r\n"s
                       "\r\n";
    TIniDocument doc = TIniDocument::Parse(text);
    // An unchanged document serializes to exactly the bytes it was parsed from, including lines it
    // does not interpret.
    EXPECT_EQ(doc.Serialize(), text);
    EXPECT_EQ(doc.ReadString("123", "Name"), "\xC6rlig Kar");
    // Only the first '=' splits key from value, so the rest of the URL stays in the value.
    EXPECT_EQ(doc.ReadString("123", "Url"), "http://x/?a=b");
    EXPECT_EQ(doc.ReadString("123", "Nul"), "a\0b"s);
    // A line without '=' is kept in the text but is not a key.
    EXPECT_EQ(doc.ReadString("123", "line without equals"), "");
    // Lines before the first header belong to no section, so only "123" is listed.
    EXPECT_EQ(doc.ReadSections(), (std::vector<std::string>{"123"}));
    EXPECT_EQ(TIniDocument::Parse(doc.Serialize()).Serialize(), doc.Serialize());
}

TEST(IniDocument, HostileFilesLoadWithADefinedResult) {
    struct Case {
        std::string text;
        std::vector<std::string> sections;
    } cases[] = {
        {"", {}},
        {"no section header\nkey=value\n", {}},
        {"\xEF\xBB\xBF[settings]\nMainID=1\n", {"settings"}}, // byte order mark
        {"[a]\nk=first\nk=second\n[A]\nk=third\n", {"a"}},    // duplicates
        {"[]\n=value\n[ b ]\n", {"", "b"}},                   // empty names
        {"[x\n[y]]\n]\n[\n", {"y]"}},                         // stray brackets
        {"\0\0\0[z]\0\n"s, {"z"}},                            // NUL counts as a blank around a line
    };
    // Each case is parsed and its section list checked; c.text is printed when a check fails.
    for (const auto& c : cases) {
        TIniDocument doc = TIniDocument::Parse(c.text);
        EXPECT_EQ(doc.ReadSections(), c.sections) << c.text;
    }
    TIniDocument dup = TIniDocument::Parse("[a]\nk=first\nk=second\n[A]\nk=third\n");
    // With duplicate keys and sections, the first one found answers reads and takes writes.
    EXPECT_EQ(dup.ReadString("a", "k"), "first");
    dup.WriteString("a", "k", "new");
    EXPECT_EQ(dup.ReadString("a", "k"), "new");
    dup.EraseSection("a"); // every copy goes, so none comes back
    EXPECT_FALSE(dup.SectionExists("a"));
    // An empty section name and an empty key name can still be read.
    EXPECT_EQ(TIniDocument::Parse("[]\n=value\n").ReadString("", ""), "value");

    // A line of 1 MB and a file of 50 MB.
    std::string longLine = "[s]\nk=" + std::string(1 << 20, 'x') + "\nafter=1\n";
    // A 1 MiB value must not swallow the line that follows it.
    EXPECT_EQ(TIniDocument::Parse(longLine).ReadString("s", "after"), "1");
    std::string big;
    // The reserve covers the whole 50 MiB text plus one more section, so appending never
    // reallocates.
    big.reserve(52 << 20);
    // Each section takes roughly 90 bytes, so 50 MiB gives far more than the 100000 sections
    // checked below.
    for (int i = 0; big.size() < (50u << 20); ++i) {
        big += "[" + std::to_string(i) + "]\r\nName=player " + std::to_string(i) +
               "\r\nAccuracy=19.85\r\nVehRatio=" + std::string(40, '1') + "\r\n";
    }
    TIniDocument large = TIniDocument::Parse(big);
    EXPECT_EQ(large.ReadString("1000", "Name"), "player 1000");
    EXPECT_GT(large.ReadSections().size(), 100000u);
}

TEST(IniDocument, ReadSaveReadGivesTheSameDocument) {
    // Byte order marks where a line starts, other than at byte 0: a save must not move such a
    // line to the front, where the next start would read it as something else.
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& text : {
             "\n" + bom + "[12345]\nName=hidden\n[settings]\nMainID=1\n",
             bom + bom + "[settings]\nMainID=1\n",
             "junk\n" + bom + "[Formstate]\nLeft=5\n[settings]\nMainID=1\n",
             "[s]\n" + bom + "k=v\n" + bom + "\n" + bom + " ; note\n",
             " \t" + bom + "x\n" + bom,
         }) {
        // A parse of the saved text must give back the same text and the same sections, so a save
        // never turns a hidden line into a header.
        TIniDocument first = TIniDocument::Parse(text);
        TIniDocument second = TIniDocument::Parse(first.Serialize());
        EXPECT_EQ(second.Serialize(), first.Serialize()) << text;
        EXPECT_EQ(second.ReadSections(), first.ReadSections()) << text;
    }
    // A mark after the very start belongs to its line: no section, no key, and still none
    // after an exit save has written the file.
    TIniDocument saved = TIniDocument::Parse("[settings]\r\nMainID=1\r\n" + bom +
                                             "[12345]\r\nName=hidden\r\n" + bom + "Secret=1\r\n");
    // Two rounds of edit, save and reparse, so a hidden section stays hidden after more than one
    // save.
    for (int save = 0; save < 2; ++save) {
        EXPECT_EQ(saved.ReadSections(), std::vector<std::string>{"settings"});
        EXPECT_EQ(saved.ReadString("settings", "Secret"), "");
        saved.WriteString("settings", "MainID", "2");
        saved = TIniDocument::Parse(saved.Serialize());
    }
    // The mark is not at byte 0 here, so "[Formstate]" after it is no header.
    TIniDocument preamble = TIniDocument::Parse("\n" + bom + "[Formstate]\nLeft=5\n");
    EXPECT_TRUE(preamble.ReadSections().empty());
    EXPECT_TRUE(TIniDocument::Parse(preamble.Serialize()).ReadSections().empty());
    // Only a mark at byte 0 is skipped.
    EXPECT_EQ(TIniDocument::Parse(bom + "[settings]\n").ReadSections(),
              std::vector<std::string>{"settings"});
}

TEST(IniDocument, ValuesCannotBreakTheFileApart) {
    TIniDocument doc;
    doc.WriteString("123", "Name", "evil\r\n[settings]\r\nMainID=666");
    TIniDocument reread = TIniDocument::Parse(doc.Serialize());
    EXPECT_FALSE(reread.SectionExists("settings"));
    // Each CR and each LF becomes a space, so every CR LF pair turns into two spaces and no header
    // can be forged.
    EXPECT_EQ(reread.ReadString("123", "Name"), "evil  [settings]  MainID=666");
    doc.WriteString("123", "Name", "nul\0nick"s);
    // The NUL is not written to the text.
    EXPECT_EQ(doc.Serialize().find('\0'), std::string::npos);
}
