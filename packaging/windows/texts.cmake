# The readme and licence as Windows editors expect them, with CR LF line ends.
function(with_crlf in out)
  file(READ "${in}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${out}" "${text}")
endfunction()
