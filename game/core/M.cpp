namespace qs {}
