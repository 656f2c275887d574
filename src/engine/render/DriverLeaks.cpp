/// What the leak checker is to overlook: the graphics driver, which is unloaded by then, and the desktop's message bus
/// keep a few blocks until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:<unknown module>\nleak:libdbus\n";
}
