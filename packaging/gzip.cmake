# Compresses a file as Debian wants it: gzip -9n, no name and no time stamp
# inside, so that the same file always gives the same bytes.
# Run as: cmake -DIN=file -DOUT=file.gz -P gzip.cmake
execute_process(COMMAND gzip -9n -c "${IN}" OUTPUT_FILE "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
