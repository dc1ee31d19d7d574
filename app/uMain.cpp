#include "app/uMain.h"

#include "app/files/uFiles.h"
#include "app/uAbout.h"
#include "app/uColorSettings.h"
#include "app/uEditFrame.h"
#include "app/uGraphFrame.h"
#include "app/uHandlers.h"
#include "app/uHelp.h"
#include "app/uNewSheet.h"
#include "app/uOptions.h"
#include "app/uVisualCalc.h"
#include "app/widgets/uEdgeSnapper.h"
#include "engine/uArithmetic.h"
#include "logging/uLogClient.h"

#include <QClipboard>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>

namespace {

constexpr const char* FirstSheetName = "default";
constexpr int KeypadMargin = 5;
constexpr int VariableHeight = 16;

/// Shortens a line of the variables panel where that hides least of the value's magnitude: in the middle if it has an
/// exponent, and otherwise at the end.
class TVariableDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        Option->textElideMode = Option->text.section('=', 1).contains('E') ? Qt::ElideMiddle : Qt::ElideRight;
    }
};

void CopyToClipboard(const std::string& Bytes)
{
    const QString Text = QString::fromStdString(Bytes);
    QGuiApplication::clipboard()->setText(Text);
    if (QGuiApplication::clipboard()->text() != Text) // Qt tells of a refusal in no other way
        throw EClipboardError("Cannot open clipboard");
}

} // namespace

// ---- The window ----

TfrmMain::TfrmMain(const std::filesystem::path& ProgramFolder) : AppStore(ProgramFolder / "Pilvo.ini", "Settings")
{
    setupUi(this);
    CompleteLayout();
    BindEvents();
    RunHandler([this] { FormCreate(); });
    frmAbout = new TfrmAbout(this);
    frmHelp = new TfrmHelp(ProgramFolder, this);
}

/// What the layout file cannot say.
void TfrmMain::CompleteLayout()
{
    setObjectName("frmMain");
    tbnCalculate->setDefaultAction(actCalculate);
    tbnVCalc->setDefaultAction(actVCalc);
    actVCalc->setShortcuts({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    lbVariables->setItemDelegate(new TVariableDelegate(lbVariables));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addActions({CloseSheet1, N3, Rename1});
    PopupMenu1->setDefaultAction(CloseSheet1);

    for (const QObject* Component : findChildren<QObject*>())
        FComponentNames.insert(UpperCase(Component->objectName().toStdString()));

    resize(width(), height() + MainMenu1->sizeHint().height()); // the layout gives the size below the menu bar
    move(screen()->availableGeometry().center() - rect().center());
    new TEdgeSnapper(this);
    edtInput->setFocus();
}

void TfrmMain::BindEvents()
{
    const std::initializer_list<std::pair<QAction*, void (TfrmMain::*)()>> Commands{
        {New1, &TfrmMain::New1Click},
        {mnuNewsheet, &TfrmMain::mnuNewsheetClick},
        {mnuNewGraphSheet, &TfrmMain::mnuNewGraphSheetClick},
        {mnuExit, &TfrmMain::mnuExitClick},
        {CopyResult1, &TfrmMain::CopyResult1Click},
        {CopyExpression1, &TfrmMain::CopyExpression1Click},
        {CopyResultExpression1, &TfrmMain::CopyResultExpression1Click},
        {mnuOptions, &TfrmMain::mnuOptionsClick},
        {mnuListVariables, &TfrmMain::mnuListVariablesClick},
        {mnuHelp, &TfrmMain::mnuHelpClick},
        {mnuAbout, &TfrmMain::mnuAboutClick},
        {actCalculate, &TfrmMain::actCalculateExecute},
        {actVCalc, &TfrmMain::actVCalcExecute},
    };
    for (const auto& [Action, Handler] : Commands)
        Bind(Action, &QAction::triggered, this, Handler);

    Bind(edtInput, &TPlaceholderEdit::returnPressed, this, &TfrmMain::edtInputKeyPress);
    Bind(edtInput, &TPlaceholderEdit::OnEnter, this, &TfrmMain::edtInputEnter);
    Bind(TabBar, &TTabBar::OnTabSelected, this, &TfrmMain::TabBarTabSelected);
    Bind(TabBar, &TTabBar::OnTabClosing, this, &TfrmMain::TabBarTabClosing);
    Bind(TabBar, &TTabBar::customContextMenuRequested, this, &TfrmMain::ShowTabMenu);
    Bind(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    Bind(new QShortcut(Qt::CTRL | Qt::Key_Tab, this), &QShortcut::activated, this, &TfrmMain::FormKeyDown);
}

void TfrmMain::FormCreate()
{
    VCalc = new TfrmVCalc(ClientArea);
    VCalc->hide();
    VCalc->setObjectName(ClaimName("VCalc").c_str());
    VCalc->SetEdit(edtInput);
    Bind(VCalc, &TfrmVCalc::OnCalculate, this, &TfrmMain::Calculate);
    LoadSettings();
    NewMathSheet(FirstSheetName);
}

void TfrmMain::FormResize()
{
    if (VCalc->isVisible())
        PlaceKeypad();
}

void TfrmMain::FormKeyDown()
{
    if (TabBar->count() > 0 && QGuiApplication::mouseButtons() == Qt::NoButton)
        TabBar->setCurrentIndex((TabBar->currentIndex() + 1) % TabBar->count());
}

void TfrmMain::edtInputEnter()
{
    edtInput->selectAll();
}

void TfrmMain::actVCalcExecute()
{
    if (actVCalc->isChecked()) {
        PlaceKeypad();
        VCalc->raise();
        VCalc->SetTabStop(true);
    }
    SetShown(VCalc, actVCalc->isChecked());
}

void TfrmMain::PlaceKeypad()
{
    VCalc->move(frameSize().width() - VCalc->width() - KeypadMargin, TopPanel->y() + TopPanel->height());
}

/// Qt would pass the focus of a vanishing control to a history, where the user's typing is lost.
void TfrmMain::SetShown(QWidget* Control, bool Shown)
{
    if (!Shown)
        TakeFocusFrom(Control);
    Control->setVisible(Shown);
}

void TfrmMain::TakeFocusFrom(const QWidget* Control)
{
    if (Control->isAncestorOf(focusWidget()))
        edtInput->setFocus();
}

void TfrmMain::ShowTabMenu(const QPoint& Position)
{
    PopupMenu1->popup(TabBar->mapToGlobal(Position));
}

void TfrmMain::mnuExitClick()
{
    close();
}

void TfrmMain::mnuAboutClick()
{
    frmAbout->exec();
}

void TfrmMain::mnuHelpClick()
{
    frmHelp->show();
    frmHelp->raise();
    frmHelp->activateWindow();
}

// ---- Sheets ----

void TfrmMain::NewMathSheet(const std::string& Name)
{
    const std::string Claimed = ClaimName(Name, "Sheet%d");
    auto* Frame = new TEditFrame(ClientArea);
    Bind(Frame, &TEditFrame::OnRecall, this, &TfrmMain::RecallExpression);
    AddSheet(Claimed, skMath, Frame);
}

void TfrmMain::NewGraphSheet(const std::string& Name)
{
    const std::string Claimed = ClaimName(Name, "Graph%d");
    AddSheet(Claimed, skGraph, new TGraphFrame(ClientArea));
}

/// Takes the name or, if it is empty, the first free automatic one, counting up from the number of tabs.
std::string TfrmMain::ClaimName(const std::string& Name, std::string_view AutomaticName)
{
    for (int Number = TabBar->count();; ++Number) {
        std::string Wanted = Name.empty() ? Format(AutomaticName, {Number}) : Name;
        if (FComponentNames.insert(UpperCase(Wanted)).second)
            return Wanted;
        if (!Name.empty())
            throw EComponentError(Format("A component named %s already exists", {Name}));
    }
}

void TfrmMain::AddSheet(const std::string& Name, TSheetKind Kind, QWidget* Frame)
{
    Frame->setObjectName(Name.c_str());
    ClientLayout->addWidget(Frame, 1, 0);
    Frame->show();
    Frame->raise();

    const int Tab = TabBar->addTab(Frame->objectName());
    TSheetPanel& Sheet = FSheets.emplace_back();
    Sheet.SetSheetKind(Kind);
    Sheet.SetFrame(Frame);
    TabBar->setTabData(Tab, QVariant::fromValue(&Sheet));
    TabBar->setCurrentIndex(Tab);
}

TSheetPanel* TfrmMain::CurrentSheet() const
{
    return TabBar->tabData(TabBar->currentIndex()).value<TSheetPanel*>();
}

TConvParser* TfrmMain::CurrentParser() const
{
    const TSheetPanel* Sheet = CurrentSheet();
    auto* Frame = Sheet ? qobject_cast<TEditFrame*>(Sheet->GetFrame()) : nullptr;
    return Frame ? &Frame->GetParser() : nullptr;
}

void TfrmMain::TabBarTabSelected()
{
    const TSheetPanel* Current = CurrentSheet();
    if (!Current)
        return; // the first tab is selected before it has its sheet
    for (const TSheetPanel& Sheet : FSheets)
        SetShown(Sheet.GetFrame(), &Sheet == Current);
    Current->GetFrame()->raise();
    TakeFocusFrom(VCalc); // which the sheet now covers
    VCalc->SetTabStop(false);
    UpdateVariables();
}

void TfrmMain::TabBarTabClosing(int Tab, bool& AllowClose)
{
    AllowClose = TabBar->tabText(Tab) != FirstSheetName;
}

void TfrmMain::UpdateVariables()
{
    static const std::vector<std::string> NoVariables{"No sheet selected"};
    const std::vector<std::string>& Lines = CurrentParser() ? CurrentParser()->GetVariables() : NoVariables;

    // The items are changed in place, so that the list stays where the user has scrolled it.
    while (lbVariables->count() > std::ssize(Lines))
        delete lbVariables->item(lbVariables->count() - 1);
    while (lbVariables->count() < std::ssize(Lines))
        (new QListWidgetItem(lbVariables))->setSizeHint({0, VariableHeight});
    FListedVariables.resize(Lines.size());
    for (int Index = 0; Index < std::ssize(Lines); ++Index) {
        if (FListedVariables[Index] != Lines[Index]) {
            FListedVariables[Index] = Lines[Index];
            lbVariables->item(Index)->setText(QString::fromStdString(Lines[Index]));
        }
    }
}

void TfrmMain::New1Click()
{
    TfrmNewSheet(this).exec();
}

void TfrmMain::mnuNewsheetClick()
{
    NewMathSheet("");
}

void TfrmMain::mnuNewGraphSheetClick()
{
    NewGraphSheet("");
}

void TfrmMain::mnuListVariablesClick()
{
    SetShown(panelVariables, mnuListVariables->isChecked());
    UpdateVariables();
}

void TfrmMain::Button2Click()
{
    LoadSheet("./default.pv");
}

/// Only reports what the file holds to the diagnostic log.
void TfrmMain::LoadSheet(const std::filesystem::path& FileName)
{
    const auto [Header, Record] = ReadSheetFile(ReadExclusively(FileName, sizeof(TSheetFile)));
    LogClient->SendString("Hdr - Progname", Header.Progname.Get());
    LogClient->SendString("Hdr - Version", Header.Version.Get());
    LogClient->SendString("Hdr - SheetName", Header.SheetName.Get());
    LogClient->SendString("Hdr - Reserved", Header.Reserved.Get());
    LogClient->SendString("Exp", Record.Exp.Get());
    LogClient->SendString("Result", Record.Result.Get());
}

// ---- Calculating and copying ----

std::string TfrmMain::InputLine() const
{
    return edtInput->Text().toStdString();
}

void TfrmMain::Calculate()
{
    TSheetPanel* Sheet = CurrentSheet();
    if (!Sheet)
        return;
    try {
        if (Sheet->GetSheetKind() == skMath)
            CalculateMathLine(*Sheet);
        else
            static_cast<TGraphFrame*>(Sheet->GetFrame())->AddExpression(InputLine());
    } catch (const EMathParserError& Error) {
        ShowException(Error);
    } catch (const EFloatDivisionByZero&) {
        ShowMessage("Only Zarnok can divide by zero.");
    }
    // A unit error passes this by, and so leaves the line to be corrected rather than typed over.
    edtInput->selectAll();
}

void TfrmMain::CalculateMathLine(TSheetPanel& Sheet)
{
    auto& Frame = *static_cast<TEditFrame*>(Sheet.GetFrame());
    TConvParser& Parser = Frame.GetParser();
    // The tokens of a line that ends in an error would otherwise lead the next row.
    const QScopeGuard DiscardTokens([&] { Parser.GetParser().GetTokens().clear(); });

    const std::string Line = InputLine();
    const Extended Value = Parser.Evaluate(Line);
    TSheetRecord& Record = Sheet.GetHistory().emplace_back();
    Record.Exp.Set(Line);
    Record.Result.Set(NumberToText(Value));
    UpdateVariables();

    LastResult = FormatNumber(Value);
    LastExpression = Line;
    Frame.AddExpression(Line, LastResult);
    Frame.RefreshView();
}

void TfrmMain::RecallExpression(const QString& Expr)
{
    edtInput->setText(Expr);
    edtInput->setFocus();
    edtInput->selectAll();
}

void TfrmMain::CopyResult1Click()
{
    CopyToClipboard(LastResult);
}

void TfrmMain::CopyExpression1Click()
{
    CopyToClipboard(LastExpression);
}

void TfrmMain::CopyResultExpression1Click()
{
    CopyToClipboard(LastExpression + " = " + LastResult);
}

// ---- Settings ----

void TfrmMain::LoadSettings()
{
    for (const TColorSetting& Setting : ColorSettings) {
        *Setting.Value = clBlack;
        // A bad value costs its own colour, and nothing else.
        RunHandler([&] { *Setting.Value = TextToColor(AppStore.ReadString(Setting.Key, "clBlack")); });
    }
}

void TfrmMain::SaveSettings()
{
    for (const auto& [Key, Value] : ColorSettings)
        AppStore.WriteString(Key, ColorToText(*Value));
    AppStore.Flush(); // a signal or a lost display ends the program without its destructors
}

void TfrmMain::mnuOptionsClick()
{
    TfrmOptions Dialog(this);
    const std::initializer_list<std::pair<TColorBox*, TColor*>> Boxes{{Dialog.cbOperator, &OperatorColor},
                                                                      {Dialog.cbBracket, &BracketColor},
                                                                      {Dialog.cbGutter, &GutterColor},
                                                                      {Dialog.cbResult, &ResultColor}};
    for (const auto& [Box, Color] : Boxes)
        Box->SetSelected(*Color);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    for (const auto& [Box, Color] : Boxes)
        *Color = Box->Selected();
    SaveSettings();
}
