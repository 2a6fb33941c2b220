/*
 * Tests the text table that holds messages and definitions as one block of lines: a key line
 * starting with '#', its values, and a closing '#'. Keys are indexed only as far as a lookup has
 * to go, each key remembers where it was last read, and keys far down the list move to the front
 * when used. The first tests use a small numbered block in which each line names its own place.
 * The later ones compare the built-in block with a full list of messages, so changing a message
 * text means changing it here too.
 */
#include "app/sheet/cmcGTex.h"

#include "app/core/TextHelpers.h"
#include "app/sheet/BuiltinText.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using sheet::cmcGTex;
using testing_support::FaultMessageOf;

// A block of keys K0, K1, ... each with the values "Kn.0" and "Kn.1", then
// the closing key and a line that must never be indexed.
std::string NumberedBlock(int keys)
{
    std::string block;
    for (int k = 0; k < keys; ++k) {
        const std::string key = "K" + std::to_string(k);
        // Four lines a key, so a line number that runs past the values lands on a predictable line
        // of the next key.
        block += "#" + key + "\n" + key + ".0\n" + key + ".1\n#\n";
    }
    return block + "#End_Of_Ovl\n#AfterTheEnd\nlost\n";
}

class NumberedTable : public ::testing::Test {
protected:
    void SetUp() override { table.SetBuiltinText(block); }

    // Declared before the table, so the text is destroyed after the table that was given it.
    const std::string block = NumberedBlock(20);
    cmcGTex table;
};

TEST_F(NumberedTable, IndexesOnlyUpToTheWantedKey)
{
    // LookupPosition only reports what is already indexed and does not search the text, so it can
    // watch the index without changing it. Asking for K5 then indexes K0 to K5 and stops there.
    EXPECT_EQ(table.LookupPosition("K0"), -1);
    EXPECT_EQ(table.GetLine("K5", 0), "K5.0");
    EXPECT_EQ(table.LookupPosition("K0"), 0);
    EXPECT_EQ(table.LookupPosition("K5"), 5);
    EXPECT_EQ(table.LookupPosition("K6"), -1);
}

TEST_F(NumberedTable, KeyBeyondTheFirstElevenPlacesMovesToTheFront)
{
    // A key found by indexing stays at its place in the block; the move to the front happens only
    // when a key already in the list is asked for again.
    table.GetLine("K19", 0);   // indexes every key before it
    EXPECT_EQ(table.LookupPosition("K19"), 19);
    // Places 0 to 10 stay put, so K10 keeps its place. K11 at place 11 is the first to move: it
    // goes to 0 and the keys before it slip down by one, K0 to place 1.
    table.GetLine("K10", 0);
    EXPECT_EQ(table.LookupPosition("K10"), 10);
    table.GetLine("K11", 0);
    EXPECT_EQ(table.LookupPosition("K11"), 0);
    EXPECT_EQ(table.LookupPosition("K0"), 1);
    // K19 was still at 19, for moving K11 changed only the places up to 11. Now it goes to the
    // front and pushes K11 to 1.
    table.GetLine("K19", 1);
    EXPECT_EQ(table.LookupPosition("K19"), 0);
    EXPECT_EQ(table.LookupPosition("K11"), 1);
}

TEST_F(NumberedTable, ReadsAnyLineInAnyOrderWithACursorPerKey)
{
    EXPECT_EQ(table.GetLine("K3", 1), "K3.1");
    EXPECT_EQ(table.GetLine("K4", 0), "K4.0");
    EXPECT_EQ(table.GetLine("K3", 0), "K3.0");   // behind the cursor: from the first value
    EXPECT_EQ(table.GetLine("K4", 1), "K4.1");   // K4's cursor, untouched by K3's reads
    EXPECT_EQ(table.GetLine("K3", 1), "K3.1");
    EXPECT_EQ(table.GetLine("K3", 1), "K3.1");
}

TEST_F(NumberedTable, ReadingPastAKeysValuesGoesOnIntoTheBlock)
{
    // The line number just counts lines after the key, and the closing '#' does not stop it. A
    // caller that does not know how many values there are has to look for the '#' itself.
    EXPECT_EQ(table.GetLine("K2", 2), "#");
    EXPECT_EQ(table.GetLine("K2", 3), "#K3");
    EXPECT_EQ(table.GetLine("K2", 4), "K3.0");
}

TEST_F(NumberedTable, NothingAfterTheClosingKeyIsIndexed)
{
    // The closing key is itself indexed and can be read, and its first line is the one after it;
    // what looks like a key there stays unknown.
    EXPECT_EQ(table.GetLine("End_Of_Ovl", 0), "#AfterTheEnd");
    EXPECT_EQ(FaultMessageOf([&] { table.GetLine("AfterTheEnd", 0); }),
              "GTEX Error !\nThe index 'AfterTheEnd' was not found.");
}

TEST_F(NumberedTable, UnknownKeysAndLinesPastTheBlockAreInternalFaults)
{
    EXPECT_EQ(FaultMessageOf([&] { table.GetLine("K99", 0); }), "GTEX Error !\nThe index 'K99' was not found.");
    EXPECT_EQ(FaultMessageOf([&] { table.GetLine("k1", 0); }), "GTEX Error !\nThe index 'k1' was not found.");
    EXPECT_EQ(FaultMessageOf([&] { table.GetLine("K19", 7); }), "GTEX Error !\nThe index 'K19' was not found.");
    // A key that indexing passed is still found by the list walk.
    EXPECT_EQ(table.GetLine("K0", 1), "K0.1");
}

TEST(cmcGTex, TableWithoutSourceFindsNothing)
{
    cmcGTex table;
    EXPECT_EQ(FaultMessageOf([&] { table.GetLine("GI_Sys_Maker", 0); }),
              "GTEX Error !\nThe index 'GI_Sys_Maker' was not found.");
}

TEST(cmcGTex, OnlyTheFirstSourceCounts)
{
    cmcGTex table;
    // 1 says the text was taken and 0 that it was ignored. This is why fixtures can offer the same
    // text to the global table again and again.
    EXPECT_EQ(table.SetBuiltinText("#A\nfirst\n#\n"), 1);
    EXPECT_EQ(table.SetBuiltinText("#A\nsecond\n#\n"), 0);
    EXPECT_EQ(table.GetLine("A", 0), "first");
}

TEST(cmcGTex, LinesLoseTheirEndsAndAreCutToTheBufferLength)
{
    const std::string longLine(cmcGTex::MaxLineLength + 10, 'x');
    const std::string block = "#A\r\nwindows\r\n\r\n" + longLine + "\nlast without end";
    cmcGTex table;
    table.SetBuiltinText(block);
    EXPECT_EQ(table.GetLine("A", 0), "windows");
    EXPECT_EQ(table.GetLine("A", 1), "");
    EXPECT_EQ(table.GetLine("A", 2), longLine.substr(0, cmcGTex::MaxLineLength));
    EXPECT_EQ(table.GetLine("A", 3), "last without end");
}

TEST(JoinGTexValues, JoinsUpToTheNextHashLineKeepingBlankLines)
{
    cmcGTex table;
    // The value of Single is ended by the next key and not by a bare '#', so any line that starts
    // with '#' has to stop the join. The blank line in Message must not.
    table.SetBuiltinText("#Message\nfirst\n\nthird\n#\n#Single\nonly\n#Next\n");
    EXPECT_EQ(core::JoinGTexValues(table, "Message"), "first\n\nthird");
    EXPECT_EQ(core::JoinGTexValues(table, "Single"), "only");
}

// The built-in block.

class BuiltinTable : public ::testing::Test {
protected:
    void SetUp() override { table.SetBuiltinText(sheet::BuiltinText()); }

    cmcGTex table;
};

struct MessageCase {
    const char* key;
    std::vector<std::string> lines;
};

// The order counts as well as the texts: one test compares these keys with the start of the block,
// and the last one takes the final row as the last message. A new message has to go in at the same
// place in both.
const MessageCase BuiltinMessages[] = {
    {"GI_Sys_AppTitle", {"ZN-DYXKest"}},
    {"GI_Sys_AppTitleRev", {"ZN-DYXKest"}},
    {"GI_Sys_Maker", {"Zarn Inc."}},
    {"GI_Sys_Dialog_FOpen", {"zcf", "Data files (*.zcf)|*.zcf|All files (*.*)|*.*"}},
    {"GI_Sys_TreeChangeDelay", {"200"}},
    {"GI_Sys_Printer_PrintingDialog", {"ZN-DYXKest", "Now Printing", "Cancel"}},
    {"GI_Sys_Printer_NoPrinter", {"No printer is found.", "Install a printer or check the connection, etc."}},
    {"GI_Sys_Printer_FontPoints", {"10"}},
    {"GI_Sys_Printer_Margins", {"15,10,5,5"}},
    {"GI_Sys_Printer_FrameFont", {"14"}},
    {"GI_Sys_Term_Log_FOpen", {"txt", "Text log files (*.txt)|*.txt|All files (*.*)|*.*", "Log"}},
    {"GI_Sys_Term_Log_Status_Window", {"Log...", "File name:", "&Close"}},
    {"GI_Sys_Term_Set_Window", {"Setting", " New-line ", "Receive : ", "Transmit : "}},
    {"GI_Mess_FileErr_Headline", {"File error."}},
    {"GI_Mess_FileErr_FileOpen", {"Cannot open the file."}},
    {"GI_Mess_FileErr_FileAccess", {"Cannot access the file."}},
    {"GI_Mess_FileErr_Model", {"Illegal data."}},
    {"GI_Mess_FileErr_Extra", {"Illegal data."}},
    {"GI_Mess_FileErr_MapRev", {"Incompatible data."}},
    {"GI_Mess_FileErr_Format", {"Illegal data."}},
    {"GI_Mess_FileErr_Coverage", {"There is not enough data."}},
    {"GI_Mess_FileErr_Data", {"Illegal data."}},
    {"GI_Mess_FileErr_Newer", {"Please update to the latest version."}},
    {"GI_Mess_DataError", {"Setting error is found.", "Check the items that 'x' mark is displayed."}},
    {"GI_Mess_DataWarn", {"Setting warning is found.", "Write to receiver. Are you sure?"}},
    {"GI_Mess_Confirm_CloneWrite", {"Write to receiver. Are you sure?"}},
    {"GI_Mess_CloneWrite_Succeeded", {"Cloning is succeeded."}},
    {"GI_Mess_CloneErr_Head",
     {"OK.", "Cannot Clone.", "Cannot access COM Port.", "COM buffer overflow.", "Cannot access COM port.",
      "No answer from receiver.", "Illegal data.", "Data counter error.", "There is not enough data.", "Data overflow.",
      "Cannot write cloning data.", "Illegal information.", "Illegal information.", "Receiver version does not match.",
      "Connected receiver is not compatible model.", "Illegal data.", "Please update to the latest version.",
      "Cannot Clone."}},
    {"GI_Mess_CloneErr_Check",
     {"Check the following:", " - The port setting.", " - USB cable connections.", " - Receiver power is ON.",
      " - Appropriate cloning software for the receiver is being used.", " - The revision number of the receiver.",
      "The receiver cannot be programmed with the current setting.", "Please run the 'Initial Setup' again."}},
    {"GI_AppMess_Conv_Delete", {"Delete."}},
    {"GI_AppMess_Conv_Clear", {"Clear."}},
    {"GI_AppMess_Conv_Overwrite", {"Overwrite."}},
    {"GI_AppMess_Conv_Overflow", {"CH overflow.", "Last channel will be deleted."}},
    {"GI_AppMess_Conv_Overflow_Paste",
     {"CH overflow.", "Some of the copied channel contents won't be pasted in the list.", "Are you sure?"}},
    {"GI_AppMess_Confirm_AllClear", {"All Clear."}},
    {"GI_AppMess_Tv_Preset", {"All TV CH will be replaced with '%s' table.", "Sure ?"}},
    {"GI_AppMess_Tv_Ch_Type",
     {"ANGOLA", "AUSTRALIA", "CCIR", "CHINA", "FOT", "FRANCE", "INDONESIA", "IRELAND", "ITALY", "IVORY COAST", "JAPAN",
      "MOROCCO", "NEW ZEALAND", "OIRT", "SOUTH AFRICA", "TAIWAN", "U.K.", "USA"}},
    {"GI_AppMess_S_Copy", {" Copied"}},
    {"GI_AppMess_S_Paste", {" Pasted"}},
    {"GI_AppMess_S_Delete", {" Deleted"}},
    {"GI_AppMess_S_Clear", {" Cleared"}},
    {"GI_AppMess_S_Insert", {" Inserted"}},
    {"GI_AppInd_MchFuncTitle",
     {" Memory CH", " Memory CH", " Memory CH", " Memory CH", " Memory CH", " Memory CH", " Memory CH", " Memory CH",
      " Memory CH", " Memory CH", " Program scan edge", " Bank A", " Bank B", " Bank C", " Bank D", " Bank E", " Bank F",
      " Bank G", " Bank H", " Bank J", " Bank K", " Bank L", " Bank M", " Bank N", " Bank O", " Bank P", " Bank Q",
      " Bank R", " Bank T", " Bank U", " Bank W", " Bank Y"}},
    {"GI_AppInd_Opt_ComSel_SizeOfButtons", {"Cancel+++"}},
    {"GI_AppInd_OutofCh", {">>", "-- "}},
    {"GI_AppInd_Button_OkCancel", {"OK", "Cancel"}},
    {"GI_AppInd_TimerOff", {"OFF"}},
    {"GI_AppInd_TimerOff2", {" (OFF)"}},
};

TEST_F(BuiltinTable, HoldsEveryMessageKeyWithItsExactLinesAndTerminator)
{
    for (const MessageCase& message : BuiltinMessages) {
        const int count = static_cast<int>(message.lines.size());
        for (int n = 0; n < count; ++n)
            EXPECT_EQ(table.GetLine(message.key, n), message.lines[static_cast<size_t>(n)]) << message.key << " " << n;
        // The line after the last expected value must be the closing '#', which catches a value
        // added to the block but not to this list.
        EXPECT_EQ(table.GetLine(message.key, count), "#") << message.key;
    }
}

TEST_F(BuiltinTable, KeysStandInTheBlocksOrderAndTheClosingKeyIsLast)
{
    std::vector<std::string> keys;
    const std::string_view block = sheet::BuiltinText();
    size_t start = 0;
    std::string_view lastLine;
    while (start < block.size()) {
        const size_t end = block.find('\n', start);
        lastLine = block.substr(start, end - start);
        // A '#' on its own closes a key and is skipped; a longer line starting with '#' opens one.
        if (lastLine.size() > 1 && lastLine.front() == '#')
            keys.emplace_back(lastLine.substr(1));
        start = end + 1;
    }
    // The messages open the block; the clone window's definitions, the
    // pop-up menus, the sheets with the choice lists and the cell models
    // follow, each family together, and the closing key ends it.
    std::vector<std::string> families;
    for (size_t i = std::size(BuiltinMessages); i < keys.size(); ++i) {
        // The search for the underscore starts at index 3 so that the one in \"GI_\" is passed
        // over: a key beginning GI_Sheet_ gives GI_Sheet. End_Of_Ovl has its first underscore at
        // index 3 and gives End.
        const std::string family = keys[i].substr(0, keys[i].find('_', 3));
        // Only neighbours are merged, so a family split into two runs would appear twice and fail
        // the comparison below.
        if (families.empty() || families.back() != family)
            families.push_back(family);
    }
    // Cuts the list down to the messages, which must wait until the loop above has read the rest.
    // Taking the smaller size keeps resize from padding a short list with empty keys.
    keys.resize(std::min(keys.size(), std::size(BuiltinMessages)));
    std::vector<std::string> expected;
    for (const MessageCase& message : BuiltinMessages)
        expected.emplace_back(message.key);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(families, (std::vector<std::string>{"GI_Form", "GI_Menu", "GI_ToolBar", "GI_Tree", "GI_WarningCheckList",
                                                  "GI_PMenu", "GI_Sheet", "CellModel", "End"}));
    EXPECT_EQ(lastLine, "#End_Of_Ovl");
}

TEST_F(BuiltinTable, NoPrinterMessageAndItsTerminatorLine)
{
    EXPECT_EQ(table.GetLine("GI_Sys_Printer_NoPrinter", 0), "No printer is found.");
    EXPECT_EQ(table.GetLine("GI_Sys_Printer_NoPrinter", 2), "#");
    EXPECT_EQ(core::JoinGTexValues(table, "GI_Sys_Printer_NoPrinter"),
              "No printer is found.\nInstall a printer or check the connection, etc.");
}

TEST_F(BuiltinTable, LineFiveThenLineTwoOfTheSameKey)
{
    EXPECT_EQ(table.GetLine("GI_Mess_CloneErr_Head", 5), "No answer from receiver.");
    EXPECT_EQ(table.GetLine("GI_Mess_CloneErr_Head", 2), "Cannot access COM Port.");
}

TEST_F(BuiltinTable, LastKeyOnAFreshTableIndexesEveryKeyBeforeItThenMovesToTheFront)
{
    const int last = static_cast<int>(std::size(BuiltinMessages)) - 1;
    const char* lastKey = BuiltinMessages[last].key;
    // On a fresh table this indexes the messages up to the last one, which stays at its own place.
    // The second read finds it in the list beyond the first eleven places and moves it to the
    // front.
    table.GetLine(lastKey, 0);
    EXPECT_EQ(table.LookupPosition(BuiltinMessages[0].key), 0);
    EXPECT_EQ(table.LookupPosition(lastKey), last);
    table.GetLine(lastKey, 0);
    EXPECT_EQ(table.LookupPosition(lastKey), 0);
}

} // namespace
