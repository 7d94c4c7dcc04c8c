// The shared platform library is the services' static libraries linked whole; this unit only gives the
// library a source of its own.
