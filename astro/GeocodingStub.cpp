// replaced by the geocoding client
