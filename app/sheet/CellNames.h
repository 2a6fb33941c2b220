#pragma once

#include "app/sheet/ChannelKind.h"

#include <string_view>

namespace sheet {

// The names that the data references of the cell language use: a category
// (which table, and whether it lies in the live tables or the clone image)
// and a cell (which field or command). The engine works on their indexes.
// Each list is one X-macro, so the enumerators and the name lookup cannot
// drift apart.

// Categories 0..14 with the channel-record kind each stands for and where
// its data lies; 15 names none. The pop-up menu categories take the kind of
// the cell the menu was opened on, which the engine knows, not the table.
#define DYX_CELL_CATEGORIES(X) \
    X(CT_Null, KindNone, LiveTables) \
    X(CT_PopupMenu, KindNone, LiveTables) \
    X(CT_PopupMenuCL, KindNone, CloneImage) \
    X(CT_Mch, KindMemCh, LiveTables) \
    X(CT_ScPg, KindProgScan, LiveTables) \
    X(CT_ScAt, KindAutoMode, LiveTables) \
    X(CT_ScSk, KindSkip, LiveTables) \
    X(CT_Mcm, KindMcmCh, LiveTables) \
    X(CT_ScBk, KindBankName, LiveTables) \
    X(CT_CLMch, KindCloneCh, CloneImage) \
    X(CT_CLBankCh, KindCloneBankSlot, CloneImage) \
    X(CT_CLSkip, KindCloneSkip, CloneImage) \
    X(CT_CLAuto, KindCloneAutoMode, CloneImage) \
    X(CT_P25UnitIdList, KindP25UnitId, LiveTables) \
    X(CT_P25TGIDList, KindP25Tgid, LiveTables)

// Cells 0..240; 241 names none. Cells 66..76 double as the channel
// operation codes (67 Edit, 68 Copy, 69 Paste, 70 Move up, 71 Move down,
// 72 Clear, 73 Delete, 74 Insert, 75 RX entry, 76 Memory write).
#define DYX_CELL_NAMES(X) \
    /*   0 */ X(CL_Null) X(Flex0) X(Flex1) X(FlexMark) X(CL_Menu_File_New) \
    /*   5 */ X(CL_Menu_File_Open) X(CL_Menu_File_Save) X(CL_Menu_File_SaveAs) X(CL_Menu_File_Print_Current) X(CL_Menu_File_Print_All) \
    /*  10 */ X(CL_Menu_File_Recent) X(CL_Menu_File_Close) X(CL_Menu_View_TSQL) X(CL_Menu_View_Canceler) X(CL_Menu_View_DV) \
    /*  15 */ X(CL_Menu_View_P25) X(CL_Menu_View_FontSize) X(CL_Menu_View_ToolBar) X(CL_Menu_Clone_Read) X(CL_Menu_Clone_Write) \
    /*  20 */ X(CL_Menu_Clone_Info) X(CL_CloneInfo_Comment) X(CL_Menu_TV) X(CL_Menu_Convert_Import) X(CL_Menu_Convert_Export) \
    /*  25 */ X(CL_Menu_Convert_Set) X(CL_Terminal_Menu_File_Log) X(CL_Terminal_Menu_File_SendFile) X(CL_Terminal_Menu_File_Exit) X(CL_Terminal_Menu_View_LocalEcho) \
    /*  30 */ X(CL_Terminal_Menu_View_ClearBuf) X(CL_Terminal_Menu_Option_Set) X(CL_Terminal_Menu_Debug_Throw) X(CL_Check_MemoryCH0) X(CL_Check_MemoryCH1) \
    /*  35 */ X(CL_Check_MemoryCH2) X(CL_Check_MemoryCH3) X(CL_Check_MemoryCH4) X(CL_Check_MemoryCH5) X(CL_Check_MemoryCH6) \
    /*  40 */ X(CL_Check_MemoryCH7) X(CL_Check_MemoryCH8) X(CL_Check_MemoryCH9) X(CL_Check_MemoryCHS) X(CL_Check_BankCHA) \
    /*  45 */ X(CL_Check_BankCHB) X(CL_Check_BankCHC) X(CL_Check_BankCHD) X(CL_Check_BankCHE) X(CL_Check_BankCHF) \
    /*  50 */ X(CL_Check_BankCHG) X(CL_Check_BankCHH) X(CL_Check_BankCHJ) X(CL_Check_BankCHK) X(CL_Check_BankCHL) \
    /*  55 */ X(CL_Check_BankCHM) X(CL_Check_BankCHN) X(CL_Check_BankCHO) X(CL_Check_BankCHP) X(CL_Check_BankCHQ) \
    /*  60 */ X(CL_Check_BankCHR) X(CL_Check_BankCHT) X(CL_Check_BankCHU) X(CL_Check_BankCHW) X(CL_Check_BankCHY) \
    /*  65 */ X(CallSheet) X(CL_PMenu_NoItem) X(CL_PMenu_Edit) X(CL_PMenu_Copy) X(CL_PMenu_Paste) \
    /*  70 */ X(CL_PMenu_CarryUp) X(CL_PMenu_CarryDown) X(CL_PMenu_Clear) X(CL_PMenu_Delete) X(CL_PMenu_Insert) \
    /*  75 */ X(CL_PMenu_RxEntry) X(CL_PMenu_MemoryWrite) X(CL_Misc_ChNo_0Base) X(CL_Misc_ChNo_1Base) X(CL_Misc_ChNo_ScanEdge) \
    /*  80 */ X(CL_Misc_ChNo_Bank_0Base) X(CL_Misc_ChNo_McmBank_1Base) X(CL_Misc_Separator) X(CL_Misc_QuarterPillar) X(CL_Misc_SeparatorLight) \
    /*  85 */ X(CL_Misc_SubCategory) X(CL_Misc_Empty) X(CL_Mch_Select_ChNo) X(CL_Mch_Name) X(CL_Mch_SubName) \
    /*  90 */ X(CL_Mch_Freq) X(CL_Mch_Dup) X(CL_Mch_Offset) X(CL_Mch_Mode) X(CL_Mch_Filt) \
    /*  95 */ X(CL_Mch_Att) X(CL_Mch_Ts) X(CL_Mch_Sel) X(CL_Mch_Skip) X(CL_Mch_ToneType) \
    /* 100 */ X(CL_Mch_Tsql) X(CL_Mch_Dtcsc) X(CL_Mch_Dtcsp) X(CL_Mch_Cansel) X(CL_Mch_Canfrq) \
    /* 105 */ X(CL_Mch_Ap25sel) X(CL_Mch_Ap25nac) X(CL_Mch_Ap25tgidDec) X(CL_Mch_Ap25tgidHex) X(CL_Mch_Ap25unitidDec) \
    /* 110 */ X(CL_Mch_Ap25unitidHex) X(CL_Mch_Dssql) X(CL_Mch_Dcallsign) X(CL_Mch_Dssqlcode) X(CL_Mch_Remk) \
    /* 115 */ X(CL_ScPg_Name) X(CL_ScPg_FreqL) X(CL_ScPg_FreqH) X(CL_ScPg_Att) X(CL_ScAt_Name) \
    /* 120 */ X(CL_ScAt_FreqL) X(CL_ScAt_FreqH) X(CL_ScAt_Offset) X(CL_ScAt_Mode) X(CL_ScAt_Filter) \
    /* 125 */ X(CL_ScAt_Ts) X(CL_ScAt_UserTs) X(CL_ScSk_Name) X(CL_ScSk_FreqL) X(CL_ScSk_FreqH) \
    /* 130 */ X(CL_ScSk_Enable) X(CL_Mcm_Name) X(CL_Mcm_Freq) X(CL_Mcm_Dup) X(CL_Mcm_Offset) \
    /* 135 */ X(CL_Mcm_Mode) X(CL_Mcm_Filt) X(CL_Mcm_Att) X(CL_Mcm_Ts) X(CL_Mcm_ToneType) \
    /* 140 */ X(CL_Mcm_Tsql) X(CL_Mcm_Dtcsc) X(CL_Mcm_Dtcsp) X(CL_Mcm_Cansel) X(CL_Mcm_Canfrq) \
    /* 145 */ X(CL_Mcm_Ap25sel) X(CL_Mcm_Ap25nac) X(CL_Mcm_Ap25tgidDec) X(CL_Mcm_Ap25tgidHex) X(CL_Mcm_Ap25unitidDec) \
    /* 150 */ X(CL_Mcm_Ap25unitidHex) X(CL_Mcm_Dssql) X(CL_Mcm_Dcallsign) X(CL_Mcm_Dssqlcode) X(CL_Mcm_Remk) \
    /* 155 */ X(CL_ScBk_Name) X(CL_ScBk_Sel) X(CL_FBits) X(CL_CLMch_Name) X(CL_CLMch_Freq) \
    /* 160 */ X(CL_CLMch_Dup) X(CL_CLMch_Offset) X(CL_CLMch_Mode) X(CL_CLMch_Filt) X(CL_CLMch_Att) \
    /* 165 */ X(CL_CLMch_Ts) X(CL_CLMch_Skip) X(CL_CLMch_ToneType) X(CL_CLMch_Tsql) X(CL_CLMch_Dtcsc) \
    /* 170 */ X(CL_CLMch_Dtcsp) X(CL_CLMch_Cansel) X(CL_CLMch_Canfrq) X(CL_CLMch_Vsc) X(CL_CLMch_Ap25sel) \
    /* 175 */ X(CL_CLMch_Ap25nac) X(CL_CLMch_Ap25tgidDec) X(CL_CLMch_Ap25tgidHex) X(CL_CLMch_Ap25unitidDec) X(CL_CLMch_Ap25unitidHex) \
    /* 180 */ X(CL_Mch_Bank_Group) X(CL_Mch_Bank_ChNo) X(CL_CLMch_Dssql) X(CL_CLMch_Dcallsign) X(CL_CLMch_Dssqlcode) \
    /* 185 */ X(CL_CLEdge_Name) X(CL_CLEdge_FreqL) X(CL_CLEdge_FreqH) X(CL_CLEdge_Att) X(CL_CLSkip_FreqL) \
    /* 190 */ X(CL_CLSkip_FreqH) X(CL_CLSkip_Enable) X(CL_CLAuto_FreqL) X(CL_CLAuto_FreqH) X(CL_CLAuto_Offset) \
    /* 195 */ X(CL_CLAuto_Mode) X(CL_CLAuto_Filter) X(CL_CLAuto_Ts) X(CL_CLAuto_UserTs) X(CL_P25UnitIdList_IdDec) \
    /* 200 */ X(CL_P25UnitIdList_IdHex) X(CL_P25UnitIdList_Name) X(CL_P25TGIDList_IdDec) X(CL_P25TGIDList_IdHex) X(CL_P25TGIDList_Name) \
    /* 205 */ X(CL_Common_Beep) X(CL_Common_BeepLevel) X(CL_Common_Dimmer) X(CL_Common_Color) X(CL_Common_Contrast) \
    /* 210 */ X(CL_Common_MemoryName) X(CL_Common_Edge) X(CL_Common_Resume) X(CL_Common_SkipArea) X(CL_Common_SkipScan) \
    /* 215 */ X(CL_Common_Link) X(CL_Common_AG) X(CL_Common_HO) X(CL_Common_PY) X(CL_Common_WxAlert) \
    /* 220 */ X(CL_Common_WxCh) X(CL_Common_AutoPowerOff) X(CL_Common_SqlDelay) X(CL_Common_NB) X(CL_Common_AGC) \
    /* 225 */ X(CL_Common_AFC) X(CL_Common_IfShift) X(CL_Common_ANF) X(CL_Common_NR) X(CL_Common_DV_Baud) \
    /* 230 */ X(CL_Common_DV_Monitor) X(CL_Common_DV_Standby) X(CL_Common_DV_AtCall) X(CL_Common_DV_AtMess) X(CL_Common_DV_OptUniPow) \
    /* 235 */ X(CL_Common_P25_RxIdDisp) X(CL_Common_P25_OptUniPow) X(CL_Common_SingleWatch) X(CL_Common_Diversity) X(CL_Common_DigiOptSet) \
    /* 240 */ X(CL_Common_COMMENT)

enum CellCategory : int {
#define DYX_CATEGORY_ENUM(name, kind, source) name,
    DYX_CELL_CATEGORIES(DYX_CATEGORY_ENUM)
#undef DYX_CATEGORY_ENUM
    CategoryNone,
};

enum CellIndex : int {
#define DYX_CELL_ENUM(name) name,
    DYX_CELL_NAMES(DYX_CELL_ENUM)
#undef DYX_CELL_ENUM
    CellNone,
};

static_assert(CategoryNone == 15 && CellNone == 241);

enum class CellSource { LiveTables, CloneImage };

// The index of a category name (exact, case-sensitive); an empty name gives
// CategoryNone. An unknown name can only come from a faulty definition and
// is an internal fault.
int LookupCategory(std::string_view name);

// The index of a cell name, likewise; an empty name gives CellNone.
int LookupCell(std::string_view name);

// The channel-record kind and the data source of a category (0..15; 15 has
// no kind and the live tables). Any other index is an internal fault.
ChannelKind CategoryKind(int category);
CellSource CategorySource(int category);

} // namespace sheet
