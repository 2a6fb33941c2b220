#pragma once

namespace core {

// The separators of the CSV files: the locale's, as the program took them at
// start-up (Ram.DecimalSeparator and Ram.ListSeparator); "." and "," until
// then.
char DecimalSeparator();
char ListSeparator();

} // namespace core
