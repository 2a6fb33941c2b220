/*
 * Supplies the CTCSS list to the shared tone squelch form and sends a picked index to
 * SelectCtcssTone.
 */
#include "app/settings/gui/TFormTsql.h"

#include "app/panels/NameTables.h"

namespace settings {
namespace {

// The base form keeps a reference to this, so it must outlive the dialog.
const ToneSquelchFields TsqlFields{"TSQL", TsqlKind, "Frequency", 51, panels::CtcssToneName};

} // namespace

TFormTsql::TFormTsql(QWidget* parent) : ToneSquelchForm(TsqlFields, parent)
{
    LayOut({});
}

void TFormTsql::TakeListItem(int index)
{
    Take([index] { SelectCtcssTone(index); });
}

} // namespace settings
