/*
 * Checks the embedded resource catalogue and the animated busy cursor built from it. Families
 * groups every expected picture name with the decoder kind and exact pixel size it must load with;
 * the award names come from the reference tables, the rest from fixed word lists. The first test
 * decodes each member and then requires the catalogue to hold nothing else. Further tests cover
 * soldier-name resolution, load failures, parsing and nesting of the cursor, and damaged cursor
 * files made by patching bytes of the real one with PutU32.
 */
#include "model/PictureNames.h"
#include "model/TLookupTables.h"
#include "model/TallvikError.h"
#include "pictures/ResourcePictures.h"
#include "pictures/TAnimatedCursor.h"
#include "presentation/TAniCursorFile.h"
#include "resources/ResourceCatalogue.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <map>
#include <set>
#include <sstream>

#include "../SoldierTable.h"

using namespace tallvik;
using resources::ResourceCatalogue;

namespace {

// A family's resource names, the picture kind each must decode as, and the exact width and height
// every member must have.
struct Family {
    std::set<std::string> names;
    PictureKind kind;
    int width, height;
};

// Splits text on whitespace and wraps each word, so Words("0 1", "KIT_") gives {"KIT_0", "KIT_1"};
// repeated words collapse and empty text gives an empty set.
std::set<std::string> Words(const std::string& text, const std::string& prefix = "",
                            const std::string& suffix = "") {
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.insert(prefix + word + suffix);
    }
    return words;
}

// The awards' pictures, one family each, as the reference tables list the awards: every
// badge in three levels, every medal, every ribbon (the medal section's codes from 3).
std::map<std::string, std::set<std::string>> AwardPictures() {
    TLookupTables tables;
    // A missing table loads as empty text, which leaves the award families empty; the size checks
    // in the first test then fail.
    tables.Load(ResourceCatalogue::Find("LOOK_UP_VALUES").value_or(""));
    std::map<std::string, std::set<std::string>> names;
    for (const std::string& key : tables.Keys("Badge")) {
        for (int level = 1; level <= 3; ++level) {
            // Only the part of the key before its first '_' is used, or the whole key if it has
            // none; a key "7_x" yields BADGE_7_1, BADGE_7_2 and BADGE_7_3.
            names["badges"].insert("BADGE_" + key.substr(0, key.find('_')) + "_" +
                                   std::to_string(level));
        }
    }
    for (const std::string& key : tables.Keys("Medal")) {
        // Keys starting with '2' become medals and those starting with '3' ribbons; every other
        // key, including an empty one, is skipped.
        if (!key.empty() && (key[0] == '2' || key[0] == '3')) {
            names[key[0] == '2' ? "medals" : "ribbons"].insert(
                (key[0] == '2' ? "MEDAL_" : "RIBBON_") + key);
        }
    }
    return names;
}

// Builds everything afresh on each call, reloading the tables each time, so the repeated calls in
// the first test are independent.
std::map<std::string, Family> Families() {
    std::set<std::string> ranks;
    // Ranks 0 to 21 inclusive give 22 names, each with a trailing underscore.
    for (int rank = 0; rank <= 21; ++rank) {
        ranks.insert(RomanRankName(rank) + "_");
    }
    std::map<std::string, std::set<std::string>> awards = AwardPictures();
    return {
        {"badges", {awards["badges"], pkPng, 40, 40}},
        {"medals", {awards["medals"], pkPng, 32, 48}},
        {"ribbons", {awards["ribbons"], pkPng, 48, 14}},
        {"flags",
         {Words(
              "AD AE AF AG AI AL AM AN AO AR AS AT AU AW AZ BA BB BD BE BF BG BH BI BJ BM BN BO BR "
              "BT BV BW BY BZ CA CC CF CG CH CK CL CM CN CO CR CU CV CX CY CZ DE DJ DK DM DO DZ EC "
              "EE EG EH ER ES ET FI FJ FK FM FO FR GA GD GE GF GH GI GL GM GN GP GQ GR GS GT GU GW "
              "GY HK HM HN HR HT HU ID IE IL IN IO IQ IR IS IT JM JO JP KE KG KH KI KM KN KP KR KW "
              "KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD MG MH MK ML MM MN MO MP MQ MR MS MT "
              "MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN "
              "PR PT PW PY QA RE RO RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR ST SV SY SZ "
              "TC TD TG TH TJ TM TN TO TP TR TT TV TW TZ UA UG UK UM US UY UZ VA VE VG VI VN VU WF "
              "YE YT YU ZA ZM ZR ZW"),
          pkPng, 32, 24}},
        {"ranks", {ranks, pkPng, 56, 56}},
        {"soldiers", {test::SoldierPictures(), pkJpeg, 190, 280}},
        {"weapons", {Words("0 1 2 3 4 5 6 7 8 9 10 11 12", "WEAPON_"), pkJpeg, 64, 64}},
        {"vehicles", {Words("0 1 2 3 4 6", "VEHICLES_"), pkJpeg, 64, 64}},
        {"kits", {Words("0 1 2 3 4 5 6", "KIT_"), pkJpeg, 64, 64}},
        {"maps",
         {Words("0 1 2 3 4 5 6 10 11 12 100 101 102 103 105 110 200 201 202 300 301 302 303 304 "
                "305 306 307 601",
                "MAP_"),
          pkJpeg, 64, 64}},
        {"overviews",
         {Words(
              "BF2C_AIRSHOW DALIAN_PLANT DAQING_OILFIELDS DEVILS_PERCH DRAGON_VALLEY FUSHE_PASS "
              "GHOST_TOWN GREAT_WALL GULF_OF_OMAN HIGHWAY_TAMPA KUBRA_DAM LEVIATHAN MASHTUUR_CITY "
              "MASS_DESTRUCTION MIDNIGHT_SUN NIGHT_FLIGHT OPERATION_CLEAN_SWEEP OPERATION_HARVEST "
              "OPERATION_ROAD_RAGE OPERATION_SMOKE_SCREEN ROAD_TO_JALALABAD SHARQI_PENINSULA "
              "SONGHUA_STALEMATE STRIKE_AT_KARKAND SURGE TARABA_QUARRY THE_IRON_GATOR "
              "WAKE_ISLAND_2007 WARLORD ZATAR_WETLANDS"),
          pkGif, 280, 280}},
        {"trend marks", {Words("POS_TOMMEL NEG_TOMMEL"), pkIcon, 16, 17}},
        {"tool bar",
         {Words("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", "TOOLBAR_"), pkPng, 24, 24}},
        {"dots", {Words("DOT_ONLINE DOT_OFFLINE"), pkPng, 12, 12}},
        {"splash", {{"SPLASH", "SPLASH_EN"}, pkPng, 241, 119}},
        {"download", {{"DOWNLOAD_HELP"}, pkPng, 200, 293}},
        {"error", {{"ERROR_PICTURE"}, pkPng, 48, 48}},
        {"buttons", {Words("BUTTON_SAVE BUTTON_SEND"), pkPng, 16, 16}},
        {"icon", {{"TALLVIK_ICON"}, pkPng, 64, 64}},
    };
}

// Empty when the cursor resource is missing, which parsing refuses as not a RIFF.
std::string Cursor() {
    return std::string(ResourceCatalogue::Find("BF2_CURSOR").value_or(""));
}

// Writes v little-endian: 0x11223344 at offset 4 puts bytes 44 33 22 11 at offsets 4 to 7.
// operator[] does no bounds check, so at + 3 must lie inside bytes.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(v >> (8 * i));
    }
}

} // namespace

TEST(PictureCatalogue, EveryFamilyHasExactlyItsMembersAndTheyDecode) {
    // The four resources that are not pictures; with every family member added, the final
    // comparison demands the catalogue hold exactly this set.
    std::set<std::string> expected = {"BF2_CURSOR", "LOOK_UP_VALUES", "PHPCODE", "REGEX_FILE"};
    for (const auto& [family, f] : Families()) {
        for (const std::string& name : f.names) {
            expected.insert(name);
            std::optional<QImage> image = LoadResourcePicture(name, f.kind);
            // ASSERT stops at the first picture that fails to decode, since dereferencing the
            // empty optional on the next line would be undefined.
            ASSERT_TRUE(image.has_value()) << family << ": " << name;
            EXPECT_EQ(image->size(), QSize(f.width, f.height)) << family << ": " << name;
        }
    }
    EXPECT_EQ(Families()["flags"].names.size(), 231u);
    // Each badge key gives three level pictures, so 31 keys give 93 names.
    EXPECT_EQ(Families()["badges"].names.size(), 3u * 31);
    EXPECT_EQ(Families()["medals"].names.size(), 28u);
    EXPECT_EQ(Families()["soldiers"].names.size(), 308u);
    std::vector<std::string> all = ResourceCatalogue::Names();
    // Nothing more: a soldier picture too many would change which one a player is shown.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), expected);
}

TEST(PictureCatalogue, SoldierPicturesResolveAgainstTheRealCatalogue) {
    struct Case {
        const char *name, *resolved;
    } cases[] = {{"1_0_7", "1_0_9"},
                 {"3_1_10", "3_1_12"},
                 {"0_1_13", "0_1_0"},
                 {"0_1_12", "0_1_12"},
                 {"10_0_5", "10_0_5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveSoldierPicture(c.name), c.resolved) << c.name;
    }
}

TEST(PictureCatalogue, LoadResourcePicture) {
    EXPECT_FALSE(LoadResourcePicture("_", pkPng));
    EXPECT_FALSE(LoadResourcePicture("", pkPng));
    EXPECT_FALSE(LoadResourcePicture("  ", pkPng));
    EXPECT_FALSE(LoadResourcePicture("NOPE_", pkPng));
    EXPECT_FALSE(LoadResourcePicture("VEHICLES_5", pkJpeg)); // artillery has no picture
    // Lower-case names succeed, as "map_4" on the next line does, so lookup ignores case.
    ASSERT_TRUE(LoadResourcePicture("no", pkPng)); // a lower-case name, as the panel builds it
    EXPECT_EQ(LoadResourcePicture("map_4", pkJpeg)->size(), QSize(64, 64));
    // There, but not a picture of that kind: an error, not an empty picture.
    try {
        LoadResourcePicture("LOOK_UP_VALUES", pkPng);
        ADD_FAILURE() << "no error";
    } catch (const TallvikError& e) {
        // rfind with position 0 returning 0 means the message starts with this text.
        EXPECT_EQ(std::string(e.what()).rfind("The picture LOOK_UP_VALUES cannot be read", 0), 0u)
            << e.what();
    }
    // A valid PNG signature followed by junk must still raise an error rather than yield an image.
    EXPECT_THROW(DecodePicture("\x89PNG\r\n\x1a\n garbage", pkPng, "x"), TallvikError);
}

TEST(AnimatedCursor, TheBusyCursorHasItsFramesAndTiming) {
    TAniCursorFile file = TAniCursorFile::Parse(Cursor());
    EXPECT_EQ(file.Frames().size(), 18u);
    EXPECT_EQ(file.Width(), 32);
    EXPECT_EQ(file.Height(), 32);
    ASSERT_EQ(file.Steps().size(), 18u);
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(file.Steps()[i].frame, i);
        // Each of the 18 steps shows its own frame for five jiffies.
        EXPECT_EQ(file.Steps()[i].jiffies, 5u);
    }
    TAnimatedCursor cursor(Cursor());
    EXPECT_EQ(cursor.FrameCount(), 18u);
    EXPECT_EQ(cursor.Frame(0).pixmap().size(), QSize(32, 32));
    // The hot spot sits at the centre of the 32 by 32 frame.
    EXPECT_EQ(cursor.Frame(0).hotSpot(), QPoint(16, 16));
}

TEST(AnimatedCursor, RunsAsTheApplicationCursorAndGivesTheOldOneBack) {
    std::unique_ptr<TAnimatedCursor> cursor = TAnimatedCursor::FromCatalogue("bf2_cursor");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    cursor->Start();
    // Starts are counted: two Starts need two Stops before the override cursor is removed and the
    // old one returns.
    cursor->Start(); // nested: a long action inside another
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    cursor->Advance();
    cursor->Advance();
    // Two Advance calls from step 0 reach step 2.
    EXPECT_EQ(cursor->CurrentStep(), 2u);
    cursor->Stop();
    EXPECT_TRUE(cursor->Running());
    cursor->Stop();
    EXPECT_FALSE(cursor->Running());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(AnimatedCursor, DamagedFilesAreRefusedWithAReason) {
    const std::string good = Cursor();
    ASSERT_GT(good.size(), 100u);
    // Adding 8 skips the chunk's four-byte id and four-byte size, so anih + 4 is the frame count,
    // anih + 8 the step count and anih + 32 the flags, per the cases below.
    const std::size_t anih = good.find("anih") + 8; // the header's fields
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", "", "not a RIFF"});
    cases.push_back({"not a cursor", "RIFF\x04\0\0\0WAVE", "not a RIFF"});
    cases.push_back({"cut short", good.substr(0, good.size() / 2), "size field"});
    {
        std::string b = good;
        // Sets the RIFF size at offset 4 to nearly 4 GiB, far beyond the real length.
        PutU32(b, 4, 0xFFFFFFF0u);
        cases.push_back({"file size past the end", b, "size field"});
    }
    {
        std::string b = good;
        PutU32(b, good.find("anih") + 4, 0x7FFFFFFFu);
        cases.push_back({"chunk size past the end", b, "reaches past the end"});
    }
    // Both zero frames and an implausibly large count are refused.
    for (std::uint32_t count : {0u, 100000u}) {
        std::string b = good;
        PutU32(b, anih + 4, count);
        cases.push_back({"frame count", b, "frame count"});
    }
    {
        std::string b = good;
        PutU32(b, anih + 4, 17);
        // Frame and step counts both claim 17 while the file holds 18 frames.
        PutU32(b, anih + 8, 17);
        cases.push_back({"fewer frames than promised", b, "promises 17 frames"});
    }
    {
        std::string b = good;
        // Clearing the flags marks the frames as raw data instead of icons.
        PutU32(b, anih + 32, 0);
        cases.push_back({"raw bitmaps", b, "not icons"});
    }
    {
        std::string b = good;
        // Renaming the chunk id hides the header while every byte count stays the same.
        b.replace(good.find("anih"), 4, "xxxx");
        cases.push_back({"no header", b, "no animation header"});
    }
    for (const Case& c : cases) {
        try {
            TAniCursorFile::Parse(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const TallvikError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // Parsed, but a frame that is no picture cannot become a cursor.
    std::string b = good;
    // Skips the first icon chunk's id and size to its data; the six zero bytes overwrite the start
    // of that frame so that parsing still succeeds but the frame cannot be decoded.
    std::size_t firstFrame = good.find("icon") + 8;
    b.replace(firstFrame, 6, "\0\0\0\0\0\0", 6);
    EXPECT_THROW(TAnimatedCursor cursor(b), TallvikError);
}

int main(int argc, char** argv) {
    // Must be set before QGuiApplication is constructed so pixmaps and cursors work without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
