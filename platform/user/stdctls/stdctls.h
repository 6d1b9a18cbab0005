// The standard controls, one file each. USER registers their global classes before its first class
// lookup (RegisterSystemClasses in window_class.cpp), so every program and test has them.
#pragma once

namespace orv::stdctls {

void RegisterButtonClass();
void RegisterStaticClass();
void RegisterEditClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();
void RegisterScrollBarClass();

} // namespace orv::stdctls
