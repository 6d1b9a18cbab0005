// Ids shared by roundtrip.rc and its test, as a program shares them with its .rc.
#pragma once
#define IDD_NUMBERED 7
#define IDC_FIELD 1001
#define IDC_OWNER (IDC_FIELD + 1)
