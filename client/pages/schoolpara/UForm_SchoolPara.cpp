#include "UForm_SchoolPara.h"

#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSchoolPara* FrmSchoolPara = nullptr;

TFrmSchoolPara::TFrmSchoolPara(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSchoolPara"));
    createControls();
}

TFrmSchoolPara::~TFrmSchoolPara() = default;

void TFrmSchoolPara::createControls()
{
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
    createSchoolControls();
    createCatalogueControls();
    connectParaDeletes();
    connectAthleteDataAdds();
}

void TFrmSchoolPara::createSchoolControls() {}

void TFrmSchoolPara::OpenSchoolPara(QObject* /*Sender*/)
{
    ++OpenCount;
}

void TFrmSchoolPara::FormCreate() {}
void TFrmSchoolPara::FormDestroy() {}
void TFrmSchoolPara::LayoutInfoResize() {}
void TFrmSchoolPara::cmbSchoolsChange() {}
void TFrmSchoolPara::btnSchoolParaClick() {}
void TFrmSchoolPara::TabControl1Change() {}
void TFrmSchoolPara::ListSchoolsItemClick(QListWidgetItem*) {}
void TFrmSchoolPara::edtSchoolNameEnter() {}
void TFrmSchoolPara::edtSchoolNameChange() {}
void TFrmSchoolPara::edtSchoolNameExit() {}
void TFrmSchoolPara::cmbUnitEnter() {}
void TFrmSchoolPara::cmbUnitChange() {}
void TFrmSchoolPara::btnSave_SchoolClick() {}
void TFrmSchoolPara::btnDeleteSchoolClick() {}
