#include "app/cloneeditor/indMain.h"

#include "app/image/ImageLayout.h"

namespace cloneeditor {

void indMain::SetModelCodes()
{
    SetCodes(cloning::ModelCode1, cloning::ModelCode2(Model()));
}

void indMain::AfterLoad()
{
    NormaliseImage(Image());
}

} // namespace cloneeditor
