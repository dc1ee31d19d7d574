#pragma once

#include "app/files/uIniFileStorage.h"
#include "app/uSheetPanel.h"
#include "ui_Main.h"

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

class TConvParser;
class TfrmAbout;
class TfrmHelp;
class TfrmVCalc;

class EComponentError : public EException
{
public:
    using EException::EException;
};

class EClipboardError : public EException
{
public:
    using EException::EException;
};

/// The main window. It owns the sheets, the settings and every other window, and needs LogClient while it lives.
class TfrmMain : public QMainWindow, public Ui::Main
{
    Q_OBJECT

public:
    /// The folder holds the settings file and the help document.
    explicit TfrmMain(const std::filesystem::path& ProgramFolder);

    /// Each makes the new sheet the current one. An empty name asks for an automatic one; a name that some component
    /// of the window has already raises EComponentError.
    void NewMathSheet(const std::string& Name);
    void NewGraphSheet(const std::string& Name);
    /// Null while there is no tab.
    TSheetPanel* CurrentSheet() const;
    /// Null unless the current sheet is a math sheet.
    TConvParser* CurrentParser() const;

    /// Hands the text of the input box to the current sheet.
    void Calculate();

protected:
    void resizeEvent(QResizeEvent* /*Event*/) override { FormResize(); }

private:
    // The window
    void CompleteLayout();
    void BindEvents();
    void FormCreate();
    void FormResize();
    /// Ctrl+Tab, wherever the focus is.
    void FormKeyDown();
    /// Enter.
    void edtInputKeyPress() { Calculate(); }
    void edtInputEnter();
    void actCalculateExecute() { Calculate(); }
    void actVCalcExecute();
    void PlaceKeypad();
    void SetShown(QWidget* Control, bool Shown);
    void TakeFocusFrom(const QWidget* Control);
    void ShowTabMenu(const QPoint& Position);
    void mnuExitClick();
    void mnuAboutClick();
    void mnuHelpClick();

    // Sheets
    std::string ClaimName(const std::string& Name, std::string_view AutomaticName = {});
    void AddSheet(const std::string& Name, TSheetKind Kind, QWidget* Frame);
    void TabBarTabSelected();
    void TabBarTabClosing(int Tab, bool& AllowClose);
    void UpdateVariables();
    void New1Click();
    void mnuNewsheetClick();
    void mnuNewGraphSheetClick();
    void mnuListVariablesClick();
    void Button2Click();
    static void LoadSheet(const std::filesystem::path& FileName);

    // Calculating and copying
    std::string InputLine() const;
    void CalculateMathLine(TSheetPanel& Sheet);
    void RecallExpression(const QString& Expr);
    void CopyResult1Click();
    void CopyExpression1Click();
    void CopyResultExpression1Click();

    // Settings
    void LoadSettings();
    void SaveSettings();
    void mnuOptionsClick();

    TIniFileStorage AppStore;
    QMenu* PopupMenu1 = nullptr;
    TfrmVCalc* VCalc = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmHelp* frmHelp = nullptr;
    /// Closed sheets too: their views live, and their names stay taken, to the end.
    std::deque<TSheetPanel> FSheets;
    /// In upper case.
    std::set<std::string> FComponentNames;
    /// The texts of lbVariables. Asking its items for them would slow every Enter on a sheet with many variables.
    std::vector<std::string> FListedVariables;
    std::string LastExpression;
    std::string LastResult;
};
