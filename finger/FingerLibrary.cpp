/*
 * Keeps the host's settings and callbacks and passes them on to the one window it tracks. The
 * setters for position, server, user and callbacks store their value and also update an existing
 * window; makeWindow replays the stored values into a new one, so they work before or after it
 * exists. Calls that start work, set a title or choose a finger are not stored and do nothing
 * without a window. Form is a QPointer, so it turns null by itself when the window object is
 * destroyed.
 */
#include "FingerLibrary.h"

#include "DeploySettings.h"
#include "FingerBioKeyFrame.h"
#include "FingerFrame.h"
#include "Finger_Form_VCL.h"

#include <QApplication>
#include <QFont>

FingerLibrary::FingerLibrary(bool olderBuild, const QString& version) : Version(version), OlderBuild(olderBuild)
{
    ServerHost = DeploySettings::Value(QStringLiteral("Finger"), QStringLiteral("Host"));
    // The member's default organisation "111" is not kept for the older build.
    if (OlderBuild)
        OrgID.clear();
}

// Registers a fallback family that Qt turns to when 黑体 is missing. It loads no font file, so the
// fallback must itself be available to Qt.
void SubstituteFingerFonts()
{
    QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("WenQuanYi Zen Hei"));
}

// IdentitySet becomes true only after both SetOrgServer and SetUser have been called; after one of
// them the window still gets the defaults of the other. The older build returns early and leaves
// the flag alone.
void FingerLibrary::applyIdentity(TFingerForm* form) const
{
    if (OlderBuild) {
        form->SetServer(ServerHost, ServerPort);
        form->UserID = UserID;
        return;
    }
    form->SetOrgServer(OrgID, ServerHost, ServerPort);
    form->SetUser(UserID, StaffID, FunctionPass);
    form->IdentitySet = OrgSet && UserSet;
}

TFingerForm* FingerLibrary::makeWindow()
{
    auto* form = new TFingerForm(OlderBuild);
    Form = form;
    // The comparison with the captured window keeps a closing notice from an earlier window from
    // dropping a newer one. The handler holds this, so the library object must outlive the window.
    form->ClosedProc = [this, form] {
        if (Form == form)
            ForgetFingerWindow();
    };
    form->FormShowProc = FormShow;
    form->FormHideProc = FormHide;
    form->WorkEndProc = WorkEnd;
    form->MatchOKProc = MatchOK;
    form->MatchFailProc = MatchFail;
    form->SetWindowPosition(Left, Top, Width, Height);
    applyIdentity(form);
    TFingerForm::MakeCurrent(form);
    return form;
}

void FingerLibrary::CreateForm()
{
    if (!Form)
        makeWindow();
}

void FingerLibrary::ShowForm()
{
    TFingerForm* form = Form ? Form.data() : makeWindow();
    form->show();
}

// Form is not cleared here, in contrast to QuitForm, so a later ShowForm can bring back the same
// window.
void FingerLibrary::CloseForm()
{
    if (Form)
        Form->HideWindow();
}

void FingerLibrary::QuitForm()
{
    if (!Form)
        return;
    TFingerForm* form = Form;
    // Cleared before close, so callbacks that run during the closing already find no window. The
    // local pointer still reaches it.
    Form.clear();
    form->close();
}

void FingerLibrary::ShowString(const QString& text)
{
    if (Form)
        Form->SetTitleText(text);
}

void FingerLibrary::SetPosition(int left, int top, int width, int height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    if (Form)
        Form->SetWindowPosition(left, top, width, height);
}

void FingerLibrary::SetOrgServer(const QString& orgId, const QString& host, int port)
{
    OrgID = orgId;
    ServerHost = host;
    ServerPort = port;
    OrgSet = true;
    if (Form)
        applyIdentity(Form);
}

// OrgSet stays as it is, so this call does not count towards IdentitySet as SetOrgServer does.
// SetUserID treats UserSet the same way.
void FingerLibrary::SetServer(const QString& host, int port)
{
    ServerHost = host;
    ServerPort = port;
    if (Form)
        Form->SetServer(host, port);
}

void FingerLibrary::SetUser(const QString& userId, const QString& staffId, const QString& functionPass)
{
    UserID = userId;
    StaffID = staffId;
    FunctionPass = functionPass;
    UserSet = true;
    if (Form)
        applyIdentity(Form);
}

void FingerLibrary::SetUserID(const QString& userId)
{
    UserID = userId;
    if (Form)
        Form->UserID = userId;
}

void FingerLibrary::SetFingerType(int type)
{
    if (Form)
        Form->SelectFingerFrame(type);
}

void FingerLibrary::SetAthlete(const QString& athleteId, const QString& title)
{
    if (Form)
        Form->AssignAthlete(athleteId, title);
}

// Writes to the window only. The stored OrgID and StaffID are unchanged, so a new window does not
// get this identity, and a later SetOrgServer or SetUser runs applyIdentity over it.
void FingerLibrary::SetAthleteIdentity(const QString& athleteId, const QString& title, const QString& staffId,
                                       const QString& orgId)
{
    if (!Form)
        return;
    Form->StaffID = staffId;
    Form->OrgID = orgId;
    Form->IdentitySet = true;
    Form->AssignAthlete(athleteId, title);
}

void FingerLibrary::StartTake(const QString& athleteId, const QString& title, int slot)
{
    if (Form)
        Form->BeginFingerTake(athleteId, title, slot);
}

void FingerLibrary::StartMatch(const QString& athleteId, const QString& title)
{
    if (Form)
        Form->VerifyAthleteFinger(athleteId, title);
}

void FingerLibrary::StartTakeByImage(const QString& athleteId, const QString& title, const QString& fingerName,
                                     const QString& picture)
{
    if (Form)
        Form->StartFingerTakeByImage(athleteId, title, fingerName, picture);
}

// The window holds its own copy, so it has to be assigned again here; an empty function replaces
// the earlier callback in both places. The other callback setters work alike.
void FingerLibrary::SetFormShow(std::function<void()> proc)
{
    FormShow = std::move(proc);
    if (Form)
        Form->FormShowProc = FormShow;
}

void FingerLibrary::SetFormHide(std::function<void()> proc)
{
    FormHide = std::move(proc);
    if (Form)
        Form->FormHideProc = FormHide;
}

void FingerLibrary::SetWorkEnd(std::function<void(int)> proc)
{
    WorkEnd = std::move(proc);
    if (Form)
        Form->WorkEndProc = WorkEnd;
}

void FingerLibrary::SetMatchOK(FingerMatchHandler proc)
{
    MatchOK = std::move(proc);
    if (Form)
        Form->MatchOKProc = MatchOK;
}

void FingerLibrary::SetMatchFail(FingerMatchHandler proc)
{
    MatchFail = std::move(proc);
    if (Form)
        Form->MatchFailProc = MatchFail;
}
