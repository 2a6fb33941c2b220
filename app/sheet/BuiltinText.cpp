/*
 * Joins the program's built-in texts into one long string and hands out a view of it. Two raw
 * literals here hold the message texts at the front and the cell models at the back; the clone
 * window, pop-up menus, sheets and choice lists come from functions of the included headers and go
 * between them. The string is put together on the first call of BuiltinText and kept in a
 * function-local static that later calls share. Raw literals keep each line break and blank as
 * typed, so an edit to their layout is an edit to the data.
 */
#include "app/sheet/BuiltinText.h"

#include "app/sheet/BuiltinChoiceLists.h"
#include "app/sheet/BuiltinCloneWindow.h"
#include "app/sheet/BuiltinSheets.h"

#include <string>

namespace sheet {
namespace {

// Each key is a line "#KEY", its value lines and a lone "#", in the block's
// fixed order; "#End_Of_Ovl" stays the last line. Keep trailing blanks: some
// texts end in one (" New-line ", "-- ").
constexpr char Block[] = R"GTEX(#GI_Sys_AppTitle
ZN-DYXKest
#
#GI_Sys_AppTitleRev
ZN-DYXKest
#
#GI_Sys_Maker
Zarn Inc.
#
#GI_Sys_Dialog_FOpen
zcf
Data files (*.zcf)|*.zcf|All files (*.*)|*.*
#
#GI_Sys_TreeChangeDelay
200
#
#GI_Sys_Printer_PrintingDialog
ZN-DYXKest
Now Printing
Cancel
#
#GI_Sys_Printer_NoPrinter
No printer is found.
Install a printer or check the connection, etc.
#
#GI_Sys_Printer_FontPoints
10
#
#GI_Sys_Printer_Margins
15,10,5,5
#
#GI_Sys_Printer_FrameFont
14
#
#GI_Sys_Term_Log_FOpen
txt
Text log files (*.txt)|*.txt|All files (*.*)|*.*
Log
#
#GI_Sys_Term_Log_Status_Window
Log...
File name:
&Close
#
#GI_Sys_Term_Set_Window
Setting
 New-line 
Receive : 
Transmit : 
#
#GI_Mess_FileErr_Headline
File error.
#
#GI_Mess_FileErr_FileOpen
Cannot open the file.
#
#GI_Mess_FileErr_FileAccess
Cannot access the file.
#
#GI_Mess_FileErr_Model
Illegal data.
#
#GI_Mess_FileErr_Extra
Illegal data.
#
#GI_Mess_FileErr_MapRev
Incompatible data.
#
#GI_Mess_FileErr_Format
Illegal data.
#
#GI_Mess_FileErr_Coverage
There is not enough data.
#
#GI_Mess_FileErr_Data
Illegal data.
#
#GI_Mess_FileErr_Newer
Please update to the latest version.
#
#GI_Mess_DataError
Setting error is found.
Check the items that 'x' mark is displayed.
#
#GI_Mess_DataWarn
Setting warning is found.
Write to receiver. Are you sure?
#
#GI_Mess_Confirm_CloneWrite
Write to receiver. Are you sure?
#
#GI_Mess_CloneWrite_Succeeded
Cloning is succeeded.
#
#GI_Mess_CloneErr_Head
OK.
Cannot Clone.
Cannot access COM Port.
COM buffer overflow.
Cannot access COM port.
No answer from receiver.
Illegal data.
Data counter error.
There is not enough data.
Data overflow.
Cannot write cloning data.
Illegal information.
Illegal information.
Receiver version does not match.
Connected receiver is not compatible model.
Illegal data.
Please update to the latest version.
Cannot Clone.
#
#GI_Mess_CloneErr_Check
Check the following:
 - The port setting.
 - USB cable connections.
 - Receiver power is ON.
 - Appropriate cloning software for the receiver is being used.
 - The revision number of the receiver.
The receiver cannot be programmed with the current setting.
Please run the 'Initial Setup' again.
#
#GI_AppMess_Conv_Delete
Delete.
#
#GI_AppMess_Conv_Clear
Clear.
#
#GI_AppMess_Conv_Overwrite
Overwrite.
#
#GI_AppMess_Conv_Overflow
CH overflow.
Last channel will be deleted.
#
#GI_AppMess_Conv_Overflow_Paste
CH overflow.
Some of the copied channel contents won't be pasted in the list.
Are you sure?
#
#GI_AppMess_Confirm_AllClear
All Clear.
#
#GI_AppMess_Tv_Preset
All TV CH will be replaced with '%s' table.
Sure ?
#
#GI_AppMess_Tv_Ch_Type
ANGOLA
AUSTRALIA
CCIR
CHINA
FOT
FRANCE
INDONESIA
IRELAND
ITALY
IVORY COAST
JAPAN
MOROCCO
NEW ZEALAND
OIRT
SOUTH AFRICA
TAIWAN
U.K.
USA
#
#GI_AppMess_S_Copy
 Copied
#
#GI_AppMess_S_Paste
 Pasted
#
#GI_AppMess_S_Delete
 Deleted
#
#GI_AppMess_S_Clear
 Cleared
#
#GI_AppMess_S_Insert
 Inserted
#
#GI_AppInd_MchFuncTitle
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Memory CH
 Program scan edge
 Bank A
 Bank B
 Bank C
 Bank D
 Bank E
 Bank F
 Bank G
 Bank H
 Bank J
 Bank K
 Bank L
 Bank M
 Bank N
 Bank O
 Bank P
 Bank Q
 Bank R
 Bank T
 Bank U
 Bank W
 Bank Y
#
#GI_AppInd_Opt_ComSel_SizeOfButtons
Cancel+++
#
#GI_AppInd_OutofCh
>>
-- 
#
#GI_AppInd_Button_OkCancel
OK
Cancel
#
#GI_AppInd_TimerOff
OFF
#
#GI_AppInd_TimerOff2
 (OFF)
#
)GTEX";

// The named attribute sets that "$" items of the cell language apply.
constexpr char CellModels[] = R"GTEX(#CellModel_ciInd
>~WHB(Font=,,clTeal,16,,fsBold,)
#CellModel_ciDat
<~WHB(Font=,,,16,,,)
#CellModel_Tchr
S^-WHB(%Flex0[@ch0])(@ch0++)(Font=,,,%180,,,)
#CellModel_TchP
S^-WHB(%Flex0[@ch0])(@ch0++)(Font=,,clRed,%180,,,)
#CellModel_Basic
<-(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,-17,,,)(PopupMenu=GI_PMenu_Edit)
#CellModel_BasicTree
<-(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,,,,)
#CellModel_i0
WH(Color=clGray)(Font=,,clWhite,,,,)
#CellModel_iCR
>_WH(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_iCG
<_H(Color=clGreen)(Font=,,clWhite,,,fsBold,)
#CellModel_iCT
<_H(Color=clTeal)(Font=,,clWhite,,,fsBold,)
#CellModel_iCM
<_H(Color=clMaroon)(Font=,,clWhite,,,fsBold,)
#CellModel_iCG2
<_H(Color=clGreen)(Font=,,clWhite,,,,)
#CellModel_iER
>_WH(Color=clOlive)(Font=,,clWhite,,,fsBold,)
#CellModel_iChG
<_H(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_iChI
^-WH(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_iChN
>-WHB(Color=clGray)(Font=,,clWhite,,,fsBold,)
#CellModel_eWh
S<_WHB
#CellModel_cbInB
_WHB(Font=,,clTeal,,,,)
#CellModel_cbInSel
_SWHB(Font=,,clLtGray,,,,)
#CellModel_iSp
(%CT_Null.CL_Misc_Separator)
#CellModel_iQp
(%CT_Null.CL_Misc_QuarterPillar)
#CellModel_iSpL
(%CT_Null.CL_Misc_SeparatorLight)
#CellModel_iEp
B
#CellModel_tipsS
_!SWHB(Font=,,clGray,,,,)
#CellModel_bMn
<~WH(Color=clMenu)(PopupMenu=)
#CellModel_tipsM
-!SWHT(Font=,,clMaroon,,,,)
#CellModel_eGl
S<_WHB(Color=clLtGray)
#CellModel_eAq
S<_WHB(Color=clAqua)
#CellModel_eMr
S<_WHB(Color=clMaroon)
#CellModel_eYl
S<_WHB(Color=clYellow)
#End_Of_Ovl
)GTEX";

} // namespace

// The first call does all the joining, so it calls the other Builtin functions and allocates
// memory; later calls only make a view. The language lets one thread build the static while others
// wait, so callers need no lock. If the building throws, the static stays unset and the next call
// tries again. None of the Builtin functions called here may call BuiltinText in turn, because
// entering the static's initialisation again is undefined behaviour.
std::string_view BuiltinText()
{
    // CellModels must come last, since its final line is "#End_Of_Ovl". No separator is added
    // between the pieces, so each one has to end in "\n". Block does, as its closing delimiter
    // stands on a line of its own. If the choice lists ended in "#" without a line break, the join
    // would give "##CellModel_ciInd" and that key line would be spoiled. The std::string
    // conversions are there for the + operator, which needs a std::string on at least one side and
    // does not take a string_view in standards before C++26.
    static const std::string block = std::string(Block) + std::string(BuiltinCloneWindowLines()) +
                                     std::string(BuiltinPopupMenuLines()) + std::string(BuiltinCloneSheetLines()) +
                                     std::string(BuiltinSheetLines()) + BuiltinChoiceListLines() + CellModels;
    // The view points into the static string and copies nothing. It stays valid until static
    // objects are destroyed at program exit, so destructors that run later than that must not read
    // it. Its length takes in the line break after "#End_Of_Ovl".
    return block;
}

} // namespace sheet
