// The catalogue tabs and the one loader of every catalogue list.
#include "UForm_SchoolPara.h"

void TFrmSchoolPara::createCatalogueControls()
{
    createDetailControls();
}

void TFrmSchoolPara::LoadParaList(TItemListView*, int, const QString&) {}
