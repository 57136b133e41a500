#pragma once

// The program's start up to its first window, the event loop aside: Qt's translations, the books
// readied in the data folder, the application's services. False when the books could not be
// readied (the error report has been shown): the program must end.
bool readyForSignIn();
