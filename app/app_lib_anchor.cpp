// Keeps the application library non-empty before its first sources exist.
