// The shared platform library is made of the services' objects; this unit only gives it a source of its own.
