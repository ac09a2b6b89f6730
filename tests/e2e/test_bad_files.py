"""Files that are not what they seem: the settings file or the log as a pipe,
a folder or a link end the start with the host's file error box."""

import os

from modeling_e2e import Program, check, screenshot, type_keys, wait_exit


def expect_file_error_box(program, process, name):
    box = program.box("Ошибка", process)
    screenshot(name)
    type_keys(box, "Return")
    check(wait_exit(process) == 0, "the program ends with 0 after the box")


def settings_pipe():
    program = Program("settings-pipe", settings=None)
    os.mkfifo(os.path.join(program.folder, "Modeling.cfg"))
    process = program.start("-log")
    expect_file_error_box(program, process, "settings-pipe-box")
    path = os.path.join(program.folder, "Modeling.cfg")
    text = program.log_without_stamps()
    check(text == "Запуск программы.\r\nНе удаётся открыть файл \"%s\". Это не обычный файл\r\n\r\n" % path,
          "the file error is logged: %r" % text)


def settings_folder():
    program = Program("settings-folder", settings=None)
    os.mkdir(os.path.join(program.folder, "Modeling.cfg"))
    process = program.start("-log")
    expect_file_error_box(program, process, "settings-folder-box")
    text = program.log_without_stamps()
    check(text.startswith("Запуск программы.\r\nНе удаётся открыть файл \"%s\". " %
                          os.path.join(program.folder, "Modeling.cfg")), "the file error is logged: %r" % text)


def log_pipe():
    program = Program("log-pipe")
    os.mkfifo(program.log_path)
    process = program.start("-log")
    expect_file_error_box(program, process, "log-pipe-box")


def log_link():
    program = Program("log-link")
    other = os.path.join(program.folder, "other.txt")
    with open(other, "w") as f:
        f.write("keep")
    os.symlink(other, program.log_path)
    dangling = os.path.join(program.folder, "created.txt")
    for target in (other, dangling):
        os.remove(program.log_path)
        os.symlink(target, program.log_path)
        process = program.start("-log")
        expect_file_error_box(program, process, "log-link-box")
    with open(other) as f:
        check(f.read() == "keep", "the linked file is untouched")
    check(not os.path.exists(dangling), "no file was created through the link")


if __name__ == "__main__":
    from modeling_e2e import run
    run({"settings_pipe": settings_pipe, "settings_folder": settings_folder, "log_pipe": log_pipe,
         "log_link": log_link})
