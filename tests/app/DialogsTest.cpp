#include "app/uAbout.h"
#include "app/uHelp.h"
#include "app/uNewSheet.h"
#include "tests/app/uWindowFixture.h"

using Dialogs = TWindowFixture;

TEST_F(Dialogs, NewSheetDescribesTheKindsAndCreatesNothing)
{
    InDialog<TfrmNewSheet>(Main->New1, [](TfrmNewSheet& Dialog) {
        const auto ClickItem = [&](int Item) {
            Click(Dialog.LV->viewport(), Dialog.LV->visualItemRect(Dialog.LV->item(Item)).center());
        };
        EXPECT_TRUE(Dialog.btnOk->isEnabled() && Dialog.lblDescription->text().isEmpty());
        ClickItem(0);
        Click(Dialog.LV->viewport(), Dialog.LV->viewport()->rect().bottomRight());
        EXPECT_TRUE(Dialog.lblDescription->text().startsWith("Creates a blank math sheet"));
        EXPECT_FALSE(Dialog.btnOk->isEnabled());
        ClickItem(3);
        ClickItem(1);
        EXPECT_TRUE(Dialog.lblDescription->text().startsWith("Creates a cartesian coordinate sheet"));
        Click(Dialog.btnOk);
    });
    EXPECT_EQ(Main->TabBar->count(), 1);
}

TEST_F(Dialogs, AboutIsModalAndHasItsPicture)
{
    InDialog<TfrmAbout>(Main->mnuAbout, [](TfrmAbout& Dialog) {
        EXPECT_TRUE(Dialog.isModal());
        EXPECT_EQ(Dialog.Image1->pixmap().size(), QSize(48, 48));
        QTest::keyClick(&Dialog, Qt::Key_Return);
    });
}

TEST_F(Dialogs, HelpReadsItsDocumentOnceAtTheStart)
{
    std::filesystem::remove(Folder / "Documentation.rtf");
    Choose(Main->mnuHelp);
    const TfrmHelp& Help = *Main->findChild<TfrmHelp*>();
    EXPECT_TRUE(Help.isVisible() && !Help.isModal());
    EXPECT_TRUE(Help.REdit->toPlainText().startsWith("Pilvo\nType a line"));
    Click(Help.Button1);
    EXPECT_FALSE(Help.isVisible());

    Start();
    EXPECT_THAT(Boxes(), ElementsAre("Pilvo: Cannot open file \"" + (Folder / "Documentation.rtf").native() +
                                     "\". No such file or directory."));
    EXPECT_EQ(Main->findChild<TfrmHelp*>()->REdit->toPlainText(), "");
}
