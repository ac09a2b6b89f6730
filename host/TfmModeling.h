#pragma once
// The host's main form: the model list (pnChoose) or the running model
// embedded in pnApp (pnShow), the logo frame at the right of both.

#include "AppList.h"
#include "BitmapButton.h"
#include "ClipboardKeeper.h"
#include "Settings.h"
#include "TfrLogo.h"
#include "platform/EmbedPanel.h"
#include "platform/MoveEndDetector.h"

#include <gtkmm/box.h>
#include <gtkmm/grid.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <functional>
#include <memory>

class TfmModeling : public Gtk::Window {
public:
    // Reads the settings, loads the plug-ins and lists their titles; raises
    // EHostError (after releasing what it made) when that fails.
    explicit TfmModeling(unsigned long applicationWindow);
    ~TfmModeling() override;

    // Called once the form has been closed.
    void SetClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }
    // Called when the session ends while a nested loop runs; it never returns.
    void SetSessionEndHandler(std::function<void()> handler) { sessionEnded_ = std::move(handler); }
    // Asks to close the form (FormCloseQuery decides).
    void Close();
    // Brings the form back from an icon and to the front.
    void Restore();
    // The session is about to end / ends (ending) or goes on.
    void WMQueryEndSession();
    void WMEndSession(bool ending);

protected:
    bool on_delete_event(GdkEventAny* event) override;

private:
    void BuildControls();
    void ListTitles();
    void DestroyObjects();
    void SelectFirstItem();
    int SelectedIndex();
    std::string SelectedTitle();
    std::string NoPluginText(const char* action, const char* verb, int index) const;
    void ShowPanel(bool showing);

    void lbChooseListDblClick();
    void bbChooseStartClick();
    void bbChooseCloseClick();
    void bbShowBackClick();
    bool FormCloseQuery();
    void pnAppResize();
    void pnAppRefit();
    void WMExitSizeMove();

    bool OnListKey(GdkEventKey* event);
    bool OnListButton(GdkEventButton* event);

    unsigned long applicationWindow_;
    std::unique_ptr<tSettings> settings_;
    std::unique_ptr<tAppList> appList_;
    // What a model copied, kept after the model is done.
    ClipboardKeeper clipboard_;
    bool closeQueryEnabled_ = true;
    bool showing_ = false;
    std::function<void()> closed_;
    std::function<void()> sessionEnded_;

    struct ListColumns : Gtk::TreeModelColumnRecord {
        ListColumns() { add(title); }
        Gtk::TreeModelColumn<Glib::ustring> title;
    };
    ListColumns columns_;
    Glib::RefPtr<Gtk::ListStore> items_;

    Gtk::Grid panels_;
    Gtk::Box pnChoose;
    Gtk::Box chooseSide_;
    TBitmapButton bbChooseStart;
    TBitmapButton bbChooseClose;
    Gtk::ScrolledWindow chooseListFrame_;
    Gtk::TreeView lbChooseList;
    TfrLogo frChooseLogo;
    Gtk::Box pnShow;
    Gtk::Box showSide_;
    TBitmapButton bbShowBack;
    TBitmapButton bbShowClose;
    platform::EmbedPanel pnApp;
    TfrLogo frShowLogo;

    platform::MoveEndDetector moveEnd_;
};
