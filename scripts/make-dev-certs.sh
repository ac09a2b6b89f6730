#!/usr/bin/env bash
# Makes the development certificates in OUTDIR:
#   ca.pem/ca.key          development CA, trusted by the run and test commands
#   signer.pem/signer.key  code-signing certificate issued by that CA
#   trust/                 the CA in OpenSSL's hashed-directory form
#   mail-signer.*          issued by the CA without the code-signing usage (tests)
#   stranger-ca.*, stranger-signer.*  a CA nobody trusts and its signer (tests)
set -euo pipefail
out=${1:?usage: make-dev-certs.sh OUTDIR}
mkdir -p "$out/trust"
cd "$out"
umask 077

key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null; }

make_ca() { # name subject
  key "$1.key"
  openssl req -new -x509 -key "$1.key" -out "$1.pem" -days 3650 -subj "$2" \
    -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign"
}

make_signer() { # name ca subject extendedKeyUsage
  key "$1.key"
  openssl req -new -key "$1.key" -out "$1.csr" -subj "$3"
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=%s\n' "$4" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial \
    -out "$1.pem" -days 3650 -extfile "$1.ext" 2>/dev/null
  rm -f "$1.csr" "$1.ext"
}

make_ca ca "/CN=Modeling Development CA"
make_signer signer ca "/CN=Modeling Development Code Signing" codeSigning
make_signer mail-signer ca "/CN=Modeling Development Mail" emailProtection
make_ca stranger-ca "/CN=Unknown CA"
make_signer stranger-signer stranger-ca "/CN=Unknown Code Signing" codeSigning

cp ca.pem trust/modeling-dev-ca.pem
ln -sf modeling-dev-ca.pem "trust/$(openssl x509 -hash -noout -in ca.pem).0"
chmod 644 ./*.pem trust/*.pem
