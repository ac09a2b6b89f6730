/*
 * Runs the main form. A choose panel lists the model plug-ins by title, and a show panel hosts the
 * selected plug-in's window inside pnApp. List rows keep the same order as appList_, so the
 * selected row's index is also the plug-in's index for every action. ShowPanel switches the two
 * stacked panels and sets showing_, which the resize, refit and move handlers check first. Closing
 * goes through Close and FormCloseQuery, and the session-end handlers turn the question off.
 */
#include "TfmModeling.h"

#include "ButtonGlyphs.h"
#include "core/HostError.h"
#include "core/HostMessages.h"
#include "core/LogFile.h"
#include "LogoPictures.h"
#include "core/ProductName.h"
#include "platform/system/CommandLine.h"
#include "platform/x11/MessageBox.h"
#include "platform/system/Paths.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/TextEncoding.h"

#include <gdk/gdkx.h>
#include <gdkmm/pixbuf.h>
#include <gdkmm/screen.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include <array>
#include <cstdint>

namespace {

constexpr int kTitleUnits = 256;  // the title buffer's 512 bytes

// The selectors rely on the widget names set in BuildControls; renaming fmModeling or lbChooseList
// drops the styling.
const char kFormStyle[] = R"(
#fmModeling, #fmModeling * { font-family: Tahoma; font-size: 11px; }
#fmModeling button, #fmModeling button label { font-family: Tahoma; font-size: 21px; }
#fmModeling button { padding: 0 4px; }
#lbChooseList { font-family: Arial; font-weight: bold; font-size: 21px; -GtkTreeView-vertical-separator: 0; }
#fmModeling .logo { background-color: #ffffff; }
)";

void InstallFormStyle()
{
    auto style = Gtk::CssProvider::create();
    style->load_from_data(kFormStyle);
    // Application priority lets these rules override the theme for every window on the default
    // screen.
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), style,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// The plug-in's file name as it is written to the log.
std::string LogName(const tModelingApp& app)
{
    return platform::PrintableText(app.GetLibraryName(false));
}

// The main control fills the panel; the buttons and the logo frame between
// them form a column at its right. The keyboard order: the upper button,
// the lower button, the main control, the logo frame.
void PlacePanel(Gtk::Grid& panel, Gtk::Widget& main, Gtk::Widget& upper, Gtk::Widget& logo, Gtk::Widget& lower)
{
    panel.set_border_width(8);
    panel.set_column_spacing(10);
    panel.set_row_spacing(8);
    main.set_hexpand(true);
    main.set_vexpand(true);
    upper.set_size_request(120, 39);
    lower.set_size_request(120, 39);
    logo.set_vexpand(true);
    // The main control spans all three rows of column 0; column 1 holds the upper button, the logo
    // and the lower button.
    panel.attach(main, 0, 0, 1, 3);
    panel.attach(upper, 1, 0);
    panel.attach(logo, 1, 1);
    panel.attach(lower, 1, 2);
    panel.set_focus_chain({&upper, &lower, &main, &logo});
}

}  // namespace

TfmModeling::TfmModeling(unsigned long applicationWindow)
    : applicationWindow_(applicationWindow),
      bbChooseStart("&Запуск", DrawGlyphStates(GlyphKind::Start)),
      bbChooseClose("&Выход", DrawGlyphStates(GlyphKind::Exit)),
      bbShowBack("&Назад", DrawGlyphStates(GlyphKind::Back)),
      bbShowClose("&Выход", DrawGlyphStates(GlyphKind::Exit)),
      moveEnd_(*this, [this] { WMExitSizeMove(); })
{
    try {
        BuildControls();
        set_title(kProductName);
        set_icon(Gdk::Pixbuf::create(DrawProgramIcon(), 0, 0, 48, 48));
        settings_ = std::make_unique<tSettings>(false);
        settings_->SetFileName(platform::ChangeFileExt(platform::ProgramFilePath(), ".cfg"));
        settings_->Load();
        appList_ = std::make_unique<tAppList>(*settings_);
        ListTitles();
        SelectFirstItem();
        // Start is enabled only when at least one plug-in gave a title.
        bbChooseStart.set_sensitive(!items_->children().empty());
        ShowPanel(false);
    } catch (const EHostError& error) {
        // Objects built so far are released before the error leaves the constructor.
        DestroyObjects();
        throw EHostError(error.what());
    }
}

TfmModeling::~TfmModeling()
{
    // The main loop runs while the clipboard changes hands: all is still there.
    if (tModelingApp* app = showing_ && appList_ ? appList_->GetApp(SelectedIndex()) : nullptr)
        clipboard_.TakeOverFrom(app->pmGetHandle());
    // The running model's clipboard is taken first, so what it copied is what the manager
    // receives.
    clipboard_.HandToManager();
    DestroyObjects();
}

void TfmModeling::BuildControls()
{
    InstallFormStyle();
    set_name("fmModeling");
    set_default_size(950, 620);
    set_position(Gtk::WIN_POS_CENTER);

    items_ = Gtk::ListStore::create(columns_);
    lbChooseList.set_name("lbChooseList");
    lbChooseList.set_model(items_);
    lbChooseList.set_headers_visible(false);
    lbChooseList.set_enable_search(false);
    lbChooseList.append_column("", columns_.title);
    // Rows are 24 pixels high.
    lbChooseList.get_column(0)->get_first_cell()->set_fixed_size(-1, 24);
    lbChooseList.get_column(0)->get_first_cell()->set_padding(4, 0);
    // Connected before the default handlers, so Enter and double clicks reach OnListKey and
    // OnListButton first.
    lbChooseList.signal_key_press_event().connect(sigc::mem_fun(*this, &TfmModeling::OnListKey), false);
    lbChooseList.signal_button_press_event().connect(sigc::mem_fun(*this, &TfmModeling::OnListButton), false);
    chooseListFrame_.set_shadow_type(Gtk::SHADOW_IN);
    chooseListFrame_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    chooseListFrame_.add(lbChooseList);

    bbChooseStart.signal_clicked().connect(sigc::mem_fun(*this, &TfmModeling::bbChooseStartClick));
    bbChooseClose.signal_clicked().connect(sigc::mem_fun(*this, &TfmModeling::bbChooseCloseClick));
    bbShowBack.signal_clicked().connect(sigc::mem_fun(*this, &TfmModeling::bbShowBackClick));
    // The show panel's exit button shares the choose panel's close handler.
    bbShowClose.signal_clicked().connect(sigc::mem_fun(*this, &TfmModeling::bbChooseCloseClick));

    PlacePanel(pnChoose, chooseListFrame_, bbChooseStart, frChooseLogo, bbChooseClose);
    PlacePanel(pnShow, pnApp, bbShowBack, frShowLogo, bbShowClose);
    // A change of size resizes the model window through pnAppResize; any other allocation calls
    // pnAppRefit.
    pnApp.signal_allocated().connect([this](bool sizeChanged) {
        if (sizeChanged)
            pnAppResize();
        else
            pnAppRefit();
    });

    // Both panels are laid out over each other; only one is mapped.
    pnChoose.set_hexpand(true);
    pnChoose.set_vexpand(true);
    pnShow.set_hexpand(true);
    pnShow.set_vexpand(true);
    panels_.set_size_request(950, 620);
    panels_.attach(pnShow, 0, 0);
    // pnChoose is attached last, over pnShow, in the same cell.
    panels_.attach(pnChoose, 0, 0);
    add(panels_);
    show_all_children();

    bbChooseStart.set_can_default(true);
    // Start is the default button, pressed from the list by OnListKey.
    bbChooseStart.grab_default();
    lbChooseList.grab_focus();
}

void TfmModeling::ListTitles()
{
    items_->clear();
    // Buffer size in UTF-16 units, passed by address to pmGetName.
    std::int32_t size = kTitleUnits;
    // i advances only when a title is added. If the second of three plug-ins fails, it is removed
    // and index 1 then names the third, so rows and appList_ keep the same order.
    for (int i = 0; i < appList_->GetCount();) {
        tModelingApp* app = appList_->GetApp(i);
        std::array<std::uint16_t, kTitleUnits> title{};
        const std::int32_t result = app->pmGetName(title.data(), &size);
        if (result != 0) {
            WriteHostLog("Unable to get name from plugin '" + LogName(*app) + "'. ErrCode= " + std::to_string(result));
            appList_->Remove(app);
            continue;
        }
        (*items_->append())[columns_.title] = platform::Utf16ToUtf8(title.data(), title.size());
        ++i;
    }
}

void TfmModeling::DestroyObjects()
{
    // The list is released before the settings it was built from.
    appList_.reset();
    settings_.reset();
}

void TfmModeling::SelectFirstItem()
{
    if (!items_->children().empty())
        lbChooseList.get_selection()->select(items_->children().begin());
}

int TfmModeling::SelectedIndex()
{
    const auto selected = lbChooseList.get_selection()->get_selected();
    if (!selected)
        return -1;
    // The row's top-level index equals the plug-in's index in appList_; -1 means nothing is
    // selected.
    return items_->get_path(selected)[0];
}

std::string TfmModeling::SelectedTitle()
{
    const auto selected = lbChooseList.get_selection()->get_selected();
    return selected ? Glib::ustring((*selected)[columns_.title]).raw() : std::string();
}

std::string TfmModeling::NoPluginText(const char* action, const char* verb, int index) const
{
    return std::string(action) + ": Trying " + verb + " plugin #" + std::to_string(index) +
           ". Loaded plugins conunt=" + std::to_string(appList_->GetCount());
}

void TfmModeling::ShowPanel(bool showing)
{
    showing_ = showing;
    // Only the shown panel is mapped; both stay attached to the grid.
    pnShow.set_child_visible(showing);
    pnChoose.set_child_visible(!showing);
    // The keyboard stays in the shown panel.
    panels_.set_focus_chain({showing ? &pnShow : &pnChoose});
}

void TfmModeling::lbChooseListDblClick()
{
    // A double click takes the same path as pressing Start.
    bbChooseStart.clicked();
}

void TfmModeling::bbChooseStartClick()
{
    const int index = SelectedIndex();
    // A missing plug-in is logged and nothing starts.
    tModelingApp* app = appList_->GetApp(index);
    if (!app) {
        WriteHostLog(NoPluginText("START", "start", index));
        return;
    }
    const std::string name = LogName(*app);
    // pmInit receives the form's application window. A handle of -1 afterwards is logged, but the
    // start goes on.
    app->pmInit(std::intptr_t(applicationWindow_));
    if (app->pmGetHandle() == -1)
        WriteHostLog("START: Plugin " + name + " has invalid window handle.");
    WriteHostLog("Staring " + name + "...");
    // The model runs inside pnApp's native window. Afterwards the title gains the selected title
    // and the show panel replaces the list.
    app->pmRun(std::intptr_t(pnApp.NativeHandle()));
    WriteHostLog("Started " + name + ".");
    set_title(std::string(kProductName) + " - " + SelectedTitle());
    ShowPanel(true);
    pnApp.FocusNative();
}

void TfmModeling::bbChooseCloseClick()
{
    Close();
}

void TfmModeling::bbShowBackClick()
{
    const int index = SelectedIndex();
    tModelingApp* app = appList_->GetApp(index);
    if (!app) {
        WriteHostLog(NoPluginText("BACK", "close", index));
        return;
    }
    const std::string name = LogName(*app);
    WriteHostLog("Closing " + name + "...");
    // The clipboard is taken over before pmDone, while the model's window still exists to answer.
    clipboard_.TakeOverFrom(app->pmGetHandle());
    app->pmDone();
    WriteHostLog("Closed " + name + ".");
    set_title(kProductName);
    ShowPanel(false);
    lbChooseList.grab_focus();
}

void TfmModeling::Close()
{
    if (!FormCloseQuery())
        return;
    // Hidden, not destroyed; closed_, when set, decides what follows.
    hide();
    if (closed_)
        closed_();
}

bool TfmModeling::FormCloseQuery()
{
    if (!closeQueryEnabled_)
        return true;
    // The yes/no answer decides whether the form closes.
    return platform::AskYesNo(this, LoadMessage(msg::ConfirmationTitle), LoadMessage(msg::ExitQuestion));
}

bool TfmModeling::on_delete_event(GdkEventAny*)
{
    Close();
    // Always handled here, so GTK never destroys the window itself; Close decides.
    return true;
}

void TfmModeling::Restore()
{
    deiconify();
    // present is given the X server's current time as the event time.
    present(gdk_x11_get_server_time(get_window()->gobj()));
}

void TfmModeling::pnAppResize()
{
    // There is nothing to fit while the list is shown.
    if (!showing_)
        return;
    const int index = SelectedIndex();
    tModelingApp* app = appList_->GetApp(index);
    if (!app) {
        WriteHostLog(NoPluginText("RESIZE", "work with", index));
        return;
    }
    const std::intptr_t window = app->pmGetHandle();
    if (window == -1)
        WriteHostLog("RESIZE: Plugin " + LogName(*app) + " has invalid window handle.");
    else
        pnApp.FitWindow(static_cast<unsigned long>(window), true);
}

void TfmModeling::pnAppRefit()
{
    // The panel's socket moves a window it adopts to its own origin and
    // size; the model window keeps its place inside the bevel.
    if (!showing_)
        return;
    tModelingApp* app = appList_->GetApp(SelectedIndex());
    const std::intptr_t window = app ? app->pmGetHandle() : -1;
    if (window != -1)
        pnApp.FitWindow(static_cast<unsigned long>(window), false);
}

void TfmModeling::WMQueryEndSession()
{
    // While the session ends, Close skips the question.
    closeQueryEnabled_ = false;
}

void TfmModeling::WMEndSession(bool ending)
{
    // A cancelled session end brings the question back. Inside the session-end nested loop, the
    // sessionEnded_ callback, when set, takes over; otherwise the form closes, without asking once
    // WMQueryEndSession has run.
    if (!ending)
        closeQueryEnabled_ = true;
    else if (platform::SessionEnd::InNestedLoop() && sessionEnded_)
        sessionEnded_();
    else
        Close();
}

void TfmModeling::WMExitSizeMove()
{
    if (!showing_)
        return;
    const int index = SelectedIndex();
    tModelingApp* app = appList_->GetApp(index);
    if (!app) {
        WriteHostLog(NoPluginText("MOVE END", "work with", index));
        return;
    }
    // Plug-ins of kind kBcType are left as they are.
    if (app->GetKind() == kBcType)
        return;
    const std::intptr_t window = app->pmGetHandle();
    if (window == -1) {
        WriteHostLog("MOVE END: Plugin " + LogName(*app) + " has invalid window handle.");
        return;
    }
    // After the move the model window is reattached to pnApp, then given focus.
    pnApp.Reattach(static_cast<unsigned long>(window));
    pnApp.FocusNative();
}

bool TfmModeling::OnListKey(GdkEventKey* event)
{
    // Main, keypad and ISO Enter all count; other keys go on to the list.
    if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter && event->keyval != GDK_KEY_ISO_Enter)
        return false;
    // Enter presses the default button, when it can be pressed.
    if (bbChooseStart.is_sensitive())
        bbChooseStart.clicked();
    // Enter is consumed even when Start is disabled.
    return true;
}

bool TfmModeling::OnListButton(GdkEventButton* event)
{
    // Only a left double click counts; GDK reports it as a separate event after the second press.
    if (event->type != GDK_2BUTTON_PRESS || event->button != 1)
        return false;
    lbChooseListDblClick();
    return true;
}
