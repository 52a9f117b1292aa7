// Included first by the check of every source in MSVC mode against the MinGW headers. The
// Windows SDK declares its interfaces with the uuid that __uuidof reads in MSVC mode; MinGW's
// headers declare them for GCC's own emulation of __uuidof instead. Their own inline code
// asks __uuidof for these two, so they get their uuid here as the SDK gives it.
#pragma once
struct __declspec(uuid("43826d1e-e718-42ee-bc55-a1e261c37bfe")) IShellItem;
struct __declspec(uuid("11a66efa-382e-451a-9234-1e0e12ef3085")) IShellLibrary;
