#pragma once
// The model a test or benchmark of modeling_add_model_test or
// modeling_add_model_benchmark (plugin-frame/QtModel.cmake) is about: the
// build writes these three functions for each such program.

// The model's plug-in file, as built.
const char* modelPluginPath();
// The program folder: its Plugins/ holds the model's pictures.
const char* modelProgramDir();
// A folder for the program's screenshots (made on demand).
const char* modelArtefactsDir();
