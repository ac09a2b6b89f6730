#include "StartedForm.h"

namespace nodalis::test {

bool StartedForm::start() {
    if (plugin.init(0) != 0 || plugin.run(panel.window()) != 0) return false;
    form = plugin.mainForm();
    const bool shown =
        pumpUntil([&] { return form->client().width() == 1016 && gtk_widget_get_mapped(form->XYChart->widget()); });
    pump(150);
    return shown;
}

void StartedForm::press(const SpeedButton* button) {
    click(plugin.getHandle(), static_cast<int>(button->x() + button->width() / 2),
          static_cast<int>(button->y() + button->height() / 2));
    pump(60);
}

}  // namespace nodalis::test
