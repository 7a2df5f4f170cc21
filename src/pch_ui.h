// Precompiled header of the ui layer.
#pragma once

#include "pch_core.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QWidget>
